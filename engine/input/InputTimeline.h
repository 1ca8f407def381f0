#pragma once
// A timeline of inputs for headless runs, as text. Time is counted in frames, since a headless
// run's frames have a fixed length: frame 0 is the run's first frame, and an input of frame n is
// seen by the actions read during frame n. One input a line; '#' starts a comment:
//
//   0   key d down            # key by its binding name: w, upArrow, space, ...
//   30  key d up
//   40  stick 0.5 -0.25       # the scripted gamepad's left stick, raw (the dead zone applies)
//   50  button buttonSouth down
//   60  finger 1 down 100 200 # finger id, window pixels
//   61  finger 1 move 120 200
//   62  finger 1 up           # at its last position, or: finger 1 up 130 200
//   90  press Play            # the on-screen control whose object is named Play
//
// Frames never go backwards; inputs of one frame apply in the order written. Errors throw
// InputFileError naming the file and the line: "run.input:3: unknown key 'ww'".
//
// A program may teach the timeline verbs of its own (test tooling, such as "600 pick TomatoBomb"):
// their actions run at the frame's device read, before the frame's world update.
#include "engine/input/InputDevices.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace input {

class InputTimeline {
 public:
  // The gamepad whose stick and buttons a timeline moves.
  static constexpr int SCRIPTED_GAMEPAD = -2;

  struct TimedInput {
    int frame;
    std::function<void(InputDevices&)> apply;
  };

  // Thrown by a command parser for a line it cannot read; the timeline adds the file and line.
  class CommandError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };
  // Gets the words after the verb; returns what to run at the line's frame.
  using CommandParser = std::function<std::function<void()>(const std::vector<std::string_view>& words)>;
  // For timelines parsed from now on; a verb of the devices cannot be taken.
  static void AddCommand(std::string verb, CommandParser parser);
  // For timelines parsed from now on: the controls `press` may name, so that a misspelt name
  // fails the script rather than tapping nothing. Empty (the default): any name.
  static void SetPressNames(std::vector<std::string> names);

  static InputTimeline Parse(std::string_view text, std::string_view fileName);
  static InputTimeline Load(const std::filesystem::path& file);

  const std::vector<TimedInput>& Inputs() const { return _inputs; }

 private:
  std::vector<TimedInput> _inputs;
};

}  // namespace input
