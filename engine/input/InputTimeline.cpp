#include "engine/input/InputTimeline.h"

#include "engine/core/Context.h"
#include "engine/input/InputFileError.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <type_traits>

namespace input {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    if (end > i) words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

// One line being read; errors name the file and the line.
class LineReader {
 public:
  LineReader(std::string_view file, int line, std::vector<std::string_view> words)
      : _file(file), _line(line), _words(std::move(words)) {}

  [[noreturn]] void Fail(std::string_view problem) const {
    throw InputFileError(fmt::format("{}:{}: {}", _file, _line, problem));
  }

  size_t Count() const { return _words.size(); }
  std::string_view Word(size_t i) const {
    if (i >= _words.size()) Fail(fmt::format("too few words, expected {}", i + 1));
    return _words[i];
  }
  void ExpectCount(size_t count) const {
    if (_words.size() != count) {
      Fail(fmt::format("expected {} words, found {}", count, _words.size()));
    }
  }

  template <class T>
  T Number(size_t i, std::string_view what) const {
    const std::string_view word = Word(i);
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
      Fail(fmt::format("{} '{}' is not a number", what, word));
    }
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(value)) Fail(fmt::format("{} '{}' is not a finite number", what, word));
    }
    return value;
  }

  bool DownOrUp(size_t i) const {
    const std::string_view word = Word(i);
    if (word == "down") return true;
    if (word == "up") return false;
    Fail(fmt::format("'{}' is not down or up", word));
  }

 private:
  std::string_view _file;
  int _line;
  std::vector<std::string_view> _words;
};

using Apply = std::function<void(InputDevices&)>;

// What the game registers at start-up.
struct Registered {
  std::map<std::string, InputTimeline::CommandParser, std::less<>> commands;
  std::vector<std::string> pressNames;
};

std::map<std::string, InputTimeline::CommandParser, std::less<>>& Commands() {
  return core::Context::Current().Get<Registered>().commands;
}

std::vector<std::string>& PressNames() { return core::Context::Current().Get<Registered>().pressNames; }

Apply ParseCommand(const LineReader& r, const InputTimeline::CommandParser& parser) {
  std::vector<std::string_view> words;
  for (size_t i = 2; i < r.Count(); ++i) words.push_back(r.Word(i));
  try {
    std::function<void()> run = parser(words);
    return [run = std::move(run)](InputDevices&) { run(); };
  } catch (const InputTimeline::CommandError& e) {
    r.Fail(e.what());
  }
}

Apply ParseKey(const LineReader& r) {
  r.ExpectCount(4);
  const auto key = KeyFromName(r.Word(2));
  if (!key) r.Fail(fmt::format("unknown key '{}' (one of {})", r.Word(2), KeyNames()));
  const bool down = r.DownOrUp(3);
  return [key = *key, down](InputDevices& d) { d.SetKey(key, down); };
}

Apply ParseStick(const LineReader& r) {
  r.ExpectCount(4);
  const float2 value(r.Number<float>(2, "x"), r.Number<float>(3, "y"));
  if (glm::any(glm::greaterThan(glm::abs(value), float2(1.0f)))) {
    r.Fail("a stick value lies in [-1, 1]");
  }
  return [value](InputDevices& d) {
    d.SetGamepadStick(InputTimeline::SCRIPTED_GAMEPAD, GamepadStick::Left, value);
  };
}

Apply ParseButton(const LineReader& r) {
  r.ExpectCount(4);
  const auto button = GamepadButtonFromName(r.Word(2));
  if (!button) r.Fail(fmt::format("unknown gamepad button '{}'", r.Word(2)));
  const float value = r.DownOrUp(3) ? 1.0f : 0.0f;
  return [button = *button, value](InputDevices& d) {
    d.SetGamepadButton(InputTimeline::SCRIPTED_GAMEPAD, button, value);
  };
}

Apply ParseFinger(const LineReader& r) {
  const auto id = r.Number<int64_t>(2, "finger id");
  const std::string_view phase = r.Word(3);
  if (phase == "up" && r.Count() == 4) {
    return [id](InputDevices& d) {
      for (const Finger& f : d.Touch().ActiveFingers()) {
        if (f.id == id) return d.Touch().FingerUp(id, f.screenPosition);
      }
    };
  }
  r.ExpectCount(6);
  const float2 position(r.Number<float>(4, "x"), r.Number<float>(5, "y"));
  if (phase == "down")
    return [id, position](InputDevices& d) { d.Touch().FingerDown(id, position); };
  if (phase == "move")
    return [id, position](InputDevices& d) { d.Touch().FingerMove(id, position); };
  if (phase == "up") return [id, position](InputDevices& d) { d.Touch().FingerUp(id, position); };
  r.Fail(fmt::format("'{}' is not down, move or up", phase));
}

Apply ParsePress(const LineReader& r) {
  r.ExpectCount(3);
  const std::vector<std::string>& names = PressNames();
  if (!names.empty() && std::find(names.begin(), names.end(), r.Word(2)) == names.end()) {
    r.Fail(fmt::format("unknown control '{}' (one of {})", r.Word(2), fmt::join(names, ", ")));
  }
  return [name = std::string(r.Word(2))](InputDevices& d) { d.PressNamed(name); };
}

}  // namespace

void InputTimeline::AddCommand(std::string verb, CommandParser parser) {
  if (verb == "key" || verb == "stick" || verb == "button" || verb == "finger" || verb == "press") {
    throw std::invalid_argument("the timeline's own verb '" + verb + "' cannot be taken");
  }
  Commands()[std::move(verb)] = std::move(parser);
}

void InputTimeline::SetPressNames(std::vector<std::string> names) { PressNames() = std::move(names); }

InputTimeline InputTimeline::Parse(std::string_view text, std::string_view fileName) {
  InputTimeline timeline;
  int lineNumber = 0;
  int lastFrame = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    const LineReader r(fileName, lineNumber, std::move(words));
    const int frame = r.Number<int>(0, "frame");
    if (frame < 0) r.Fail("a frame is not negative");
    if (frame < lastFrame) r.Fail(fmt::format("frame {} comes after frame {}", frame, lastFrame));
    lastFrame = frame;
    const std::string_view device = r.Word(1);
    Apply apply;
    if (device == "key") {
      apply = ParseKey(r);
    } else if (device == "stick") {
      apply = ParseStick(r);
    } else if (device == "button") {
      apply = ParseButton(r);
    } else if (device == "finger") {
      apply = ParseFinger(r);
    } else if (device == "press") {
      apply = ParsePress(r);
    } else if (const auto command = Commands().find(device); command != Commands().end()) {
      apply = ParseCommand(r, command->second);
    } else {
      r.Fail(fmt::format("unknown input '{}' (key, stick, button, finger or press)", device));
    }
    timeline._inputs.push_back({frame, std::move(apply)});
  }
  return timeline;
}

InputTimeline InputTimeline::Load(const std::filesystem::path& file) {
  return Parse(core::ReadDataFile(file), file.filename().string());
}

}  // namespace input
