/*
 * Text scripts are parsed into a timeline, and a ScriptedInput plays it into the devices frame by
 * frame, where ordinary actions read the result. Each ReadFrame opens a new device frame, applies
 * the script lines of that frame and then runs the optional driver; ApplyFrame leaves the opening
 * of the frame to its caller. Mistakes in a script are found while parsing, before anything is
 * played, and are reported with file and line. Press names and added commands are set on
 * InputTimeline itself and not on one timeline, so they carry over to later parses.
 */
#include "engine/input/InputActionDocument.h"
#include "engine/input/InputFileError.h"
#include "engine/input/ScriptedInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using input::InputDevices;
using input::InputTimeline;
using input::Key;

// Each line is a frame number, a kind of input and its arguments; text after a hash is ignored. An
// input holds until a later line changes it, so the stick set in frame 4 still counts in frames 5
// and 6.
constexpr const char* SCRIPT = R"(# a short walk
0 key d down
2 key w down      # diagonal from frame 2
2 key d up
4 stick -0.5 0
5 key w up
6 button buttonSouth down
)";

class ScriptedInputTest : public testing::Test {
 protected:
  // The devices are declared first because both the scripted input and the asset are built on
  // them.
  ScriptedInputTest()
      : asset(input::LoadInputActions(HH_DATA_DIR "/Input/Controls.inputactions", devices)),
        movement(asset.GetActionMap("Main Control").GetAction("Movement")) {
    asset.Enable();
  }

  // Returns one movement value per frame, read after that frame's inputs have been applied, so
  // values[i] belongs to script frame i.
  std::vector<float2> Play(const char* script, int frames) {
    scripted.Play(InputTimeline::Parse(script, "walk.input"));
    std::vector<float2> values;
    for (int i = 0; i < frames; ++i) {
      scripted.ReadFrame();
      values.push_back(movement.ReadValue<float2>());
    }
    return values;
  }

  InputDevices devices;
  input::ScriptedInput scripted{devices};
  input::InputActionAsset asset;
  input::InputAction& movement;
};

TEST_F(ScriptedInputTest, InputsTakeEffectInTheirFrame) {
  const std::vector<float2> values = Play(SCRIPT, 7);
  // The stick's -0.5 after the dead zone: (0.5 - 0.125) / 0.8 = 0.46875, to the left.
  const float deadZoned = -(0.5f - 0.125f) / 0.8f;
  // In frame 2 W goes down and D goes up together, so only W remains. In frame 4 the stick is
  // already pushed, but W is stronger and hides it until its release in frame 5.
  const std::vector<float2> expected = {float2(1, 0),        float2(1, 0), float2(0, 1),
                                        float2(0, 1),        float2(0, 1), float2(deadZoned, 0),
                                        float2(deadZoned, 0)};
  ASSERT_EQ(values.size(), expected.size());
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_NEAR(values[i].x, expected[i].x, 1e-6f) << "frame " << i;
    EXPECT_NEAR(values[i].y, expected[i].y, 1e-6f) << "frame " << i;
  }
  // The last line of the script belongs to frame 6, the seventh and last frame played.
  EXPECT_TRUE(scripted.TimelineFinished());
  EXPECT_EQ(devices.Current().gamepads.size(), 2u) << "the on-screen and the scripted gamepad";
}

TEST_F(ScriptedInputTest, DriverRunsEachFrameAfterTheTimeline) {
  std::vector<int> frames;
  scripted.SetDriver([&](int frame, InputDevices& d) {
    frames.push_back(frame);
    // A has been held since frame 0, so without this release A and D would cancel out to zero
    // instead of giving (-1, 0).
    if (frame == 1) d.SetKey(Key::D, false);  // overrides the timeline's press of that frame
  });
  const std::vector<float2> values = Play("0 key a down\n1 key d down\n", 3);
  // Frame 2 lies past the last script line, and the driver still runs in it.
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(values[1], float2(-1, 0));
}

TEST_F(ScriptedInputTest, FingersFollowTheScriptWhileTracked) {
  std::vector<float2> downs;
  std::vector<float2> ups;
  devices.Touch().onFingerDown.Subscribe(
      [&](const input::Finger& f) { downs.push_back(f.screenPosition); });
  devices.Touch().onFingerUp.Subscribe([&](const input::Finger& f) { ups.push_back(f.screenPosition); });
  devices.Touch().EnableTracking();
  Play(
      "0 finger 4 down 10 20\n1 finger 4 move 15 20\n2 finger 4 up\n3 finger 5 down 1 1\n"
      "3 finger 5 up 2 2\n",
      4);
  // A finger that goes up without a position ends where it last was, (15, 20) for finger 4, while
  // finger 5 brings its own. Finger 5 goes down and up within frame 3, and both events still
  // arrive.
  EXPECT_EQ(downs, (std::vector<float2>{float2(10, 20), float2(1, 1)}));
  EXPECT_EQ(ups, (std::vector<float2>{float2(15, 20), float2(2, 2)}));
  EXPECT_TRUE(devices.Touch().ActiveFingers().empty());
}

TEST_F(ScriptedInputTest, ButtonsAndKeysShowAsPressedThisFrame) {
  // A second asset on the same devices: the scripted button reaches its action just as it reaches
  // the fixture's own.
  input::InputActionAsset buttons = input::ParseInputActions(
      R"({ "name": "B", "maps": [{ "name": "M", "actions": [{ "name": "Fire", "type": "Button" }],
           "bindings": [{ "path": "<Gamepad>/buttonSouth", "action": "Fire" }] }] })",
      "b.inputactions", devices);
  input::InputAction& fire = buttons.GetActionMap("M").GetAction("Fire");
  fire.Enable();
  scripted.Play(InputTimeline::Parse("1 button buttonSouth down\n", "fire.input"));
  std::vector<bool> pressed;
  for (int i = 0; i < 3; ++i) {
    scripted.ReadFrame();
    pressed.push_back(fire.WasPressedThisFrame());
  }
  // The button is never released, so frame 2 reads false because the press is no longer new, not
  // because the button is up.
  EXPECT_EQ(pressed, (std::vector<bool>{false, true, false}));
}

TEST_F(ScriptedInputTest, ApplyFrameLeavesTheFrameToTheEventPump) {
  scripted.Play(InputTimeline::Parse("0 key d down\n", "walk.input"));
  devices.BeginFrame();  // as the event pump would
  scripted.ApplyFrame();
  EXPECT_TRUE(devices.IsKeyDown(Key::D));
  EXPECT_FALSE(devices.Previous().keyboard.down[static_cast<size_t>(Key::D)])
      << "the press stays new in this frame";
  // The counter has moved on to the next frame to be applied.
  EXPECT_EQ(scripted.Frame(), 1);
}

// The message is the beginning of the full error text, so a row can stop before a long list of
// valid names.
struct TimelineErrorCase {
  const char* name;
  const char* text;
  const char* message;
};

class InputTimelineErrorTest : public testing::TestWithParam<TimelineErrorCase> {};

TEST_P(InputTimelineErrorTest, NamesTheFileAndLine) {
  EXPECT_THAT([] { InputTimeline::Parse(GetParam().text, "run.input"); },
              testing::ThrowsMessage<input::InputFileError>(testing::StartsWith(GetParam().message)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputTimelineErrorTest,
    testing::Values(
        TimelineErrorCase{"UnknownKey", "# walk\n\n0 key ww down\n",
                          "run.input:3: unknown key 'ww' (one of a, b, "},
        TimelineErrorCase{"NotDownOrUp", "0 key w pressed",
                          "run.input:1: 'pressed' is not down or up"},
        TimelineErrorCase{"FrameNotANumber", "one key w down",
                          "run.input:1: frame 'one' is not a number"},
        TimelineErrorCase{"NegativeFrame", "-1 key w down", "run.input:1: a frame is not negative"},
        TimelineErrorCase{"FrameGoesBack", "5 key w down\n4 key w up",
                          "run.input:2: frame 4 comes after frame 5"},
        TimelineErrorCase{"UnknownInput", "0 mouse 1 2",
                          "run.input:1: unknown input 'mouse' (key, stick, button, finger or press)"},
        TimelineErrorCase{"MissingWord", "0", "run.input:1: too few words, expected 2"},
        TimelineErrorCase{"ExtraWord", "0 key w down now",
                          "run.input:1: expected 4 words, found 5"},
        TimelineErrorCase{"StickNotANumber", "0 stick 0.5 half",
                          "run.input:1: y 'half' is not a number"},
        TimelineErrorCase{"StickOutOfRange", "0 stick 1.5 0",
                          "run.input:1: a stick value lies in [-1, 1]"},
        TimelineErrorCase{"StickNotFinite", "0 stick nan 0", "run.input:1: x 'nan' is not a finite number"},
        TimelineErrorCase{"FingerNotFinite", "0 finger 1 down 3 inf",
                          "run.input:1: y 'inf' is not a finite number"},
        TimelineErrorCase{"UnknownButton", "0 button jump down",
                          "run.input:1: unknown gamepad button 'jump'"},
        TimelineErrorCase{"FingerPhase", "0 finger 1 hover 3 4",
                          "run.input:1: 'hover' is not down, move or up"},
        TimelineErrorCase{"FingerWithoutPosition", "0 finger 1 down",
                          "run.input:1: expected 6 words, found 4"},
        TimelineErrorCase{"PressWithoutName", "0 press", "run.input:1: expected 3 words, found 2"}),
    [](const testing::TestParamInfo<TimelineErrorCase>& p) { return p.param.name; });

TEST_F(ScriptedInputTest, NamedPressesLastTheirFrameOnly) {
  scripted.Play(InputTimeline::Parse("1 press Play\n1 press Skill1\n", "menu.input"));
  std::vector<std::vector<std::string>> seen;
  for (int i = 0; i < 3; ++i) {
    scripted.ReadFrame();
    seen.push_back(devices.NamedPresses());
  }
  // Presses by name have no release line; they are gone with the next frame. Two in the same frame
  // keep the order of the script.
  EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{}, {"Play", "Skill1"}, {}}));
}

TEST(InputTimelineTest, APressOfANameNoScreenHasIsRefusedWhenTheScriptIsRead) {
  // Once names are set, parsing checks each press against them, and upper and lower case matter:
  // play is not Play.
  InputTimeline::SetPressNames({"Play", "Skill1"});
  EXPECT_EQ(InputTimeline::Parse("1 press Play\n2 press Skill1\n", "menu.input").Inputs().size(), 2u);
  EXPECT_THAT([] { InputTimeline::Parse("1 press Play\n2 press play\n", "menu.input"); },
              testing::ThrowsMessage<input::InputFileError>(
                  testing::StrEq("menu.input:2: unknown control 'play' (one of Play, Skill1)")));
  // An empty list turns the check off again. Without this, later tests that press other names
  // would be refused by the parser.
  InputTimeline::SetPressNames({});
  EXPECT_EQ(InputTimeline::Parse("1 press Anything\n", "menu.input").Inputs().size(), 1u) << "no names: any";
}

TEST(InputTimelineTest, MissingFileNamesIt) {
  EXPECT_THAT([] { InputTimeline::Load("/nowhere/run.input"); },
              testing::ThrowsMessage<input::InputFileError>(
                  testing::StrEq("/nowhere/run.input: cannot be read")));
  // A folder exists but is no script, so it gets a message different from that of a missing file.
  EXPECT_THAT([] { InputTimeline::Load(HH_DATA_DIR); },
              testing::ThrowsMessage<input::InputFileError>(testing::EndsWith("not a regular file")))
      << "a folder is no script";
}

TEST_F(ScriptedInputTest, AVerbOfTheProgramRunsAtItsFrameAndItsErrorsNameTheLine) {
  std::vector<std::pair<int, std::string>> ran;
  // The function runs while the script is parsed and gets the words after the verb. What it
  // returns is kept and called when playback reaches the line's frame.
  InputTimeline::AddCommand("say", [&](const std::vector<std::string_view>& words) -> std::function<void()> {
    // The command supplies only the reason; the parser puts the file name and line in front, as in
    // "talk.input:2: say takes one word".
    if (words.size() != 1) throw InputTimeline::CommandError("say takes one word");
    // The word is copied into a string because the action runs after parsing has ended, when a
    // view would depend on the script text still being alive. Frame() still gives the number of
    // the running frame here, as it advances only after the frame's inputs are applied.
    return [&, word = std::string(words[0])] { ran.emplace_back(scripted.Frame(), word); };
  });
  Play("1 say hello\n1 key d down\n3 say bye\n", 5);
  EXPECT_EQ(ran, (std::vector<std::pair<int, std::string>>{{1, "hello"}, {3, "bye"}}));
  EXPECT_THAT([] { InputTimeline::Parse("0 key d down\n2 say\n", "talk.input"); },
              testing::ThrowsMessage<input::InputFileError>(testing::StrEq("talk.input:2: say takes one word")));
  EXPECT_THROW(InputTimeline::AddCommand("key", nullptr), std::invalid_argument);
}

}  // namespace
