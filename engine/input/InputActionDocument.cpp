#include "engine/input/InputActionDocument.h"

#include "engine/core/DataReader.h"
#include "engine/input/InputFileError.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace input {
namespace {

constexpr std::string_view COMPOSITE_2D = "2DVector";
constexpr std::array<std::string_view, COMPOSITE_PART_COUNT> PART_NAMES = {"up", "down", "left",
                                                                           "right"};

using core::DataReader;

void RequireEmpty(const DataReader& r, std::string_view field, std::string_view what) {
  if (!r.String(field, "").empty()) r[field].Fail(fmt::format("{} are not supported", what));
}

ActionType ParseActionType(const DataReader& r) {
  const std::string type = r.String("type");
  if (type == "Value") return ActionType::Value;
  if (type == "Button") return ActionType::Button;
  r["type"].Fail(fmt::format("'{}' is not \"Value\" or \"Button\"", type));
}

ControlType ParseControlType(const DataReader& r, ActionType type) {
  const std::string control = r.String("expectedControlType", "");
  if (control.empty() && type == ActionType::Button) return ControlType::Button;
  if (control == "Vector2") return ControlType::Vector2;
  if (control == "Axis") return ControlType::Axis;
  if (control == "Button") return ControlType::Button;
  r["expectedControlType"].Fail(
         fmt::format("'{}' is not \"Vector2\", \"Axis\" or \"Button\"", control));
}

void ParseAction(const DataReader& r, InputActionMap& map, const InputDevices& devices) {
  const std::string name = r.String("name");
  if (name.empty()) r["name"].Fail("must not be empty");
  if (map.FindAction(name) != nullptr) r["name"].Fail(fmt::format("'{}' is repeated", name));
  r.String("id", "");  // checked, not used
  RequireEmpty(r, "processors", "processors");
  RequireEmpty(r, "interactions", "interactions");
  const ActionType type = ParseActionType(r);
  const ControlType control = ParseControlType(r, type);
  const bool initialStateCheck = r.Bool("initialStateCheck", type == ActionType::Value);
  map.Actions().emplace_back(name, type, control, initialStateCheck, devices);
}

ControlPath ParseControl(const DataReader& r) {
  const std::string path = r.String("path");
  auto control = ControlPath::Parse(path);
  if (!control) r["path"].Fail(fmt::format("unknown control '{}'", path));
  return *control;
}

// Binding parsing walks the list once; a composite stays open while its parts follow it. The
// bindings reach their actions when the list is done, in the document's order.
class BindingParser {
 public:
  explicit BindingParser(InputActionMap& map) : _map(map) {}

  void Parse(const DataReader& r) {
    r.String("id", "");  // checked, not used
    r.String("groups", "");  // checked, not used: there are no control schemes
    RequireEmpty(r, "processors", "processors");
    RequireEmpty(r, "interactions", "interactions");
    const bool isComposite = r.Bool("isComposite", false);
    const bool isPart = r.Bool("isPartOfComposite", false);
    if (isComposite && isPart) r["isPartOfComposite"].Fail("a composite cannot be a part");
    if (isPart) return ParsePart(r);
    _compositeOpen = false;
    InputAction& action = FindAction(r);
    InputBinding binding;
    binding.name = r.String("name", "");
    if (isComposite) {
      const std::string path = r.String("path");
      if (path != COMPOSITE_2D) r["path"].Fail(fmt::format("unknown composite '{}'", path));
      if (action.ExpectedControlType() != ControlType::Vector2) {
        r["path"].Fail(fmt::format("a 2DVector gives a Vector2 but '{}' expects another type",
                                   action.Name()));
      }
      _compositeOpen = true;
    } else {
      binding.control = ParseControl(r);
      const bool wantsVector = action.ExpectedControlType() == ControlType::Vector2;
      if (binding.control->IsVector2() != wantsVector) {
        r["path"].Fail(fmt::format("control '{}' does not give the {} that '{}' expects",
                                   r.String("path"), wantsVector ? "Vector2" : "single value",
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

  InputAction& FindAction(const DataReader& r) const {
    const std::string name = r.String("action");
    InputAction* action = _map.FindAction(name);
    if (action == nullptr) r["action"].Fail(fmt::format("no action '{}' in this map", name));
    return *action;
  }

  void ParsePart(const DataReader& r) {
    if (!_compositeOpen) r["isPartOfComposite"].Fail("no composite comes before this part");
    Pending& composite = _pending.back();
    const std::string action = r.String("action", "");
    if (!action.empty() && action != composite.action->Name()) {
      r["action"].Fail(fmt::format("a part of a composite of '{}' cannot be bound to '{}'",
                                   composite.action->Name(), action));
    }
    const std::string name = r.String("name");
    const auto part = std::find(PART_NAMES.begin(), PART_NAMES.end(), name);
    if (part == PART_NAMES.end()) {
      r["name"].Fail(fmt::format("'{}' is not a part of a 2DVector (up, down, left, right)", name));
    }
    const ControlPath control = ParseControl(r);
    if (control.IsVector2()) r["path"].Fail("a part of a 2DVector needs a single-value control");
    composite.binding.parts[static_cast<size_t>(part - PART_NAMES.begin())].push_back(control);
  }

  InputActionMap& _map;
  std::vector<Pending> _pending;
  bool _compositeOpen = false;
};

void ParseMap(const DataReader& r, InputActionAsset& asset, const InputDevices& devices) {
  const std::string name = r.String("name");
  if (name.empty()) r["name"].Fail("must not be empty");
  if (asset.FindActionMap(name) != nullptr) r["name"].Fail(fmt::format("'{}' is repeated", name));
  r.String("id", "");  // checked, not used
  InputActionMap& map = asset.Maps().emplace_back(name);
  for (const DataReader& action : r["actions"].Elements()) ParseAction(action, map, devices);
  BindingParser bindings(map);
  for (const DataReader& binding : r["bindings"].Elements()) bindings.Parse(binding);
  bindings.Finish();
}

InputActionAsset ReadInputActions(const DataReader& r, const InputDevices& devices) {
  InputActionAsset asset(r.String("name"));
  if (r.Has("controlSchemes") && !r["controlSchemes"].Elements().empty()) {
    r["controlSchemes"].Fail("control schemes are not supported");
  }
  for (const DataReader& map : r["maps"].Elements()) ParseMap(map, asset, devices);
  r.RejectUnreadFields();
  return asset;
}

}  // namespace

InputActionAsset ParseInputActions(std::string_view text, std::string_view documentName,
                                   const InputDevices& devices) {
  return ReadInputActions(DataReader::FromText(text, std::string(documentName)), devices);
}

InputActionAsset LoadInputActions(const std::filesystem::path& file, const InputDevices& devices) {
  return ReadInputActions(DataReader::FromFile(file), devices);
}

}  // namespace input
