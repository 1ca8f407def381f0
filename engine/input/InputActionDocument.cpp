#include "engine/input/InputActionDocument.h"

#include "engine/input/InputFileError.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace input {
namespace {

using nlohmann::json;

constexpr std::string_view COMPOSITE_2D = "2DVector";
constexpr std::array<std::string_view, COMPOSITE_PART_COUNT> PART_NAMES = {"up", "down", "left",
                                                                           "right"};

// Reads one object of the document; every error names the document and the field's path.
class Reader {
 public:
  Reader(std::string_view document, const json& value, std::string path)
      : _document(document), _value(value), _path(std::move(path)) {
    if (!_value.is_object()) Fail("", "must be an object");
  }

  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
    const std::string where = field.empty() ? _path : Join(field);
    throw InputFileError(
        fmt::format("{}: {}: {}", _document, where.empty() ? "document" : where, problem));
  }

  const json* Find(std::string_view field) const {
    auto it = _value.find(field);
    return it == _value.end() ? nullptr : &*it;
  }

  std::string String(std::string_view field, bool required) const {
    const json* v = Find(field);
    if (v == nullptr) {
      if (required) Fail(field, "is missing");
      return "";
    }
    if (!v->is_string()) Fail(field, "must be a string");
    return v->get<std::string>();
  }

  bool Bool(std::string_view field, bool fallback) const {
    const json* v = Find(field);
    if (v == nullptr) return fallback;
    if (!v->is_boolean()) Fail(field, "must be true or false");
    return v->get<bool>();
  }

  const json& Array(std::string_view field, bool required) const {
    static const json EMPTY = json::array();
    const json* v = Find(field);
    if (v == nullptr) {
      if (required) Fail(field, "is missing");
      return EMPTY;
    }
    if (!v->is_array()) Fail(field, "must be an array");
    return *v;
  }

  Reader Element(std::string_view field, size_t index) const {
    return Reader(_document, Array(field, true)[index], fmt::format("{}[{}]", Join(field), index));
  }

  void RequireEmpty(std::string_view field, std::string_view what) const {
    if (!String(field, false).empty()) Fail(field, fmt::format("{} are not supported", what));
  }

 private:
  std::string Join(std::string_view field) const {
    return _path.empty() ? std::string(field) : fmt::format("{}.{}", _path, field);
  }

  std::string_view _document;
  const json& _value;
  std::string _path;
};

ActionType ParseActionType(const Reader& r) {
  const std::string type = r.String("type", true);
  if (type == "Value") return ActionType::Value;
  if (type == "Button") return ActionType::Button;
  r.Fail("type", fmt::format("'{}' is not \"Value\" or \"Button\"", type));
}

ControlType ParseControlType(const Reader& r, ActionType type) {
  const std::string control = r.String("expectedControlType", false);
  if (control.empty() && type == ActionType::Button) return ControlType::Button;
  if (control == "Vector2") return ControlType::Vector2;
  if (control == "Axis") return ControlType::Axis;
  if (control == "Button") return ControlType::Button;
  r.Fail("expectedControlType",
         fmt::format("'{}' is not \"Vector2\", \"Axis\" or \"Button\"", control));
}

void ParseAction(const Reader& r, InputActionMap& map, const InputDevices& devices) {
  const std::string name = r.String("name", true);
  if (name.empty()) r.Fail("name", "must not be empty");
  if (map.FindAction(name) != nullptr) r.Fail("name", fmt::format("'{}' is repeated", name));
  r.String("id", false);  // checked, not used
  r.RequireEmpty("processors", "processors");
  r.RequireEmpty("interactions", "interactions");
  const ActionType type = ParseActionType(r);
  const ControlType control = ParseControlType(r, type);
  const bool initialStateCheck = r.Bool("initialStateCheck", type == ActionType::Value);
  map.Actions().emplace_back(name, type, control, initialStateCheck, devices);
}

ControlPath ParseControl(const Reader& r) {
  const std::string path = r.String("path", true);
  auto control = ControlPath::Parse(path);
  if (!control) r.Fail("path", fmt::format("unknown control '{}'", path));
  return *control;
}

// Binding parsing walks the list once; a composite stays open while its parts follow it. The
// bindings reach their actions when the list is done, in the document's order.
class BindingParser {
 public:
  explicit BindingParser(InputActionMap& map) : _map(map) {}

  void Parse(const Reader& r) {
    r.String("id", false);  // checked, not used
    r.String("groups", false);  // checked, not used: there are no control schemes
    r.RequireEmpty("processors", "processors");
    r.RequireEmpty("interactions", "interactions");
    const bool isComposite = r.Bool("isComposite", false);
    const bool isPart = r.Bool("isPartOfComposite", false);
    if (isComposite && isPart) r.Fail("isPartOfComposite", "a composite cannot be a part");
    if (isPart) return ParsePart(r);
    _compositeOpen = false;
    InputAction& action = FindAction(r);
    InputBinding binding;
    binding.name = r.String("name", false);
    if (isComposite) {
      const std::string path = r.String("path", true);
      if (path != COMPOSITE_2D) r.Fail("path", fmt::format("unknown composite '{}'", path));
      if (action.ExpectedControlType() != ControlType::Vector2) {
        r.Fail("path", fmt::format("a 2DVector gives a Vector2 but '{}' expects another type",
                                   action.Name()));
      }
      _compositeOpen = true;
    } else {
      binding.control = ParseControl(r);
      const bool wantsVector = action.ExpectedControlType() == ControlType::Vector2;
      if (binding.control->IsVector2() != wantsVector) {
        r.Fail("path", fmt::format("control '{}' does not give the {} that '{}' expects",
                                   r.String("path", true), wantsVector ? "Vector2" : "single value",
                                   action.Name()));
      }
    }
    _pending.push_back({&action, std::move(binding)});
  }

  void Finish() {
    for (auto& [action, binding] : _pending) action->AddBinding(std::move(binding));
    _pending.clear();
  }

 private:
  struct Pending {
    InputAction* action;
    InputBinding binding;
  };

  InputAction& FindAction(const Reader& r) const {
    const std::string name = r.String("action", true);
    InputAction* action = _map.FindAction(name);
    if (action == nullptr) r.Fail("action", fmt::format("no action '{}' in this map", name));
    return *action;
  }

  void ParsePart(const Reader& r) {
    if (!_compositeOpen) r.Fail("isPartOfComposite", "no composite comes before this part");
    Pending& composite = _pending.back();
    const std::string action = r.String("action", false);
    if (!action.empty() && action != composite.action->Name()) {
      r.Fail("action", fmt::format("a part of a composite of '{}' cannot be bound to '{}'",
                                   composite.action->Name(), action));
    }
    const std::string name = r.String("name", true);
    const auto part = std::find(PART_NAMES.begin(), PART_NAMES.end(), name);
    if (part == PART_NAMES.end()) {
      r.Fail("name", fmt::format("'{}' is not a part of a 2DVector (up, down, left, right)", name));
    }
    const ControlPath control = ParseControl(r);
    if (control.IsVector2()) r.Fail("path", "a part of a 2DVector needs a single-value control");
    composite.binding.parts[static_cast<size_t>(part - PART_NAMES.begin())].push_back(control);
  }

  InputActionMap& _map;
  std::vector<Pending> _pending;
  bool _compositeOpen = false;
};

void ParseMap(const Reader& r, InputActionAsset& asset, const InputDevices& devices) {
  const std::string name = r.String("name", true);
  if (name.empty()) r.Fail("name", "must not be empty");
  if (asset.FindActionMap(name) != nullptr) r.Fail("name", fmt::format("'{}' is repeated", name));
  r.String("id", false);  // checked, not used
  InputActionMap& map = asset.Maps().emplace_back(name);
  for (size_t i = 0; i < r.Array("actions", true).size(); ++i) {
    ParseAction(r.Element("actions", i), map, devices);
  }
  BindingParser bindings(map);
  for (size_t i = 0; i < r.Array("bindings", true).size(); ++i) {
    bindings.Parse(r.Element("bindings", i));
  }
  bindings.Finish();
}

}  // namespace

InputActionAsset ParseInputActions(std::string_view text, std::string_view documentName,
                                   const InputDevices& devices) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error& e) {
    throw InputFileError(fmt::format("{}: not valid JSON: {}", documentName, e.what()));
  }
  const Reader r(documentName, document, "");
  InputActionAsset asset(r.String("name", true));
  if (!r.Array("controlSchemes", false).empty()) {
    r.Fail("controlSchemes", "control schemes are not supported");
  }
  for (size_t i = 0; i < r.Array("maps", true).size(); ++i) {
    ParseMap(r.Element("maps", i), asset, devices);
  }
  return asset;
}

InputActionAsset LoadInputActions(const std::filesystem::path& file, const InputDevices& devices) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw InputFileError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return ParseInputActions(text.str(), file.filename().string(), devices);
}

}  // namespace input
