// The game's movement document, read through the devices the way the player's input system does.
#include "engine/input/InputActionDocument.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using input::GamepadStick;
using input::InputDevices;
using input::Key;

constexpr int PAD = 7;
// One over the square root of two, the length of each component of a unit diagonal.
constexpr float DIAGONAL = 0.70710678f;

// One row sets keys and stick together, so that the choice between bindings can be tested as well
// as each binding alone.
struct MovementCase {
  const char* name;
  std::vector<Key> held;
  float2 stick;  // raw, on a connected gamepad
  float2 expected;
};

class MovementActionTest : public testing::Test {
 protected:
  // The asset reads from devices and movement refers into the asset, so the members must keep
  // their order. Unlike a freshly parsed asset, this one is already enabled when a test starts.
  MovementActionTest()
      : asset(input::LoadInputActions(HH_DATA_DIR "/Input/Controls.inputactions", devices)),
        movement(asset.GetActionMap("Main Control").GetAction("Movement")) {
    devices.ConnectGamepad(PAD);
    asset.Enable();
  }

  InputDevices devices;
  input::InputActionAsset asset;
  input::InputAction& movement;
};

class MovementCasesTest : public MovementActionTest,
                          public testing::WithParamInterface<MovementCase> {};

TEST_P(MovementCasesTest, ReadsKeysAndStick) {
  const MovementCase& c = GetParam();
  for (Key key : c.held) devices.SetKey(key, true);
  // The stick is set in each case, also at zero, so the gamepad binding always competes with the
  // keys.
  devices.SetGamepadStick(PAD, GamepadStick::Left, c.stick);
  const float2 value = movement.ReadValue<float2>();
  EXPECT_NEAR(value.x, c.expected.x, 1e-5f);
  EXPECT_NEAR(value.y, c.expected.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovementCasesTest,
    testing::Values(
        MovementCase{"Nothing", {}, float2(0.0f), float2(0.0f)},
        MovementCase{"StickRestNoise", {}, float2(0.05f, -0.03f), float2(0.0f)},
        MovementCase{"WAlone", {Key::W}, float2(0.0f), float2(0.0f, 1.0f)},
        MovementCase{"SAlone", {Key::S}, float2(0.0f), float2(0.0f, -1.0f)},
        MovementCase{"AAlone", {Key::A}, float2(0.0f), float2(-1.0f, 0.0f)},
        MovementCase{"DAlone", {Key::D}, float2(0.0f), float2(1.0f, 0.0f)},
        MovementCase{
            "WAndDIsUnitDiagonal", {Key::W, Key::D}, float2(0.0f), float2(DIAGONAL, DIAGONAL)},
        MovementCase{"OppositeKeysCancel", {Key::W, Key::S}, float2(0.0f), float2(0.0f)},
        MovementCase{"ArrowsDiagonal",
                     {Key::UpArrow, Key::LeftArrow},
                     float2(0.0f),
                     float2(-DIAGONAL, DIAGONAL)},
        MovementCase{
            "WAndUpArrowDoNotAdd", {Key::W, Key::UpArrow}, float2(0.0f), float2(0.0f, 1.0f)},
        MovementCase{
            "QuarterStickIsSmallButNotZero", {}, float2(0.25f, 0.0f), float2(0.125f / 0.8f, 0.0f)},
        MovementCase{"StickUpIsPositiveY", {}, float2(0.0f, 1.0f), float2(0.0f, 1.0f)},
        MovementCase{"KeysBeatAWeakerStick", {Key::D}, float2(0.0f, 0.5f), float2(1.0f, 0.0f)},
        MovementCase{"FullStickBeatsCancelledKeys",
                     {Key::A, Key::D},
                     float2(0.0f, -1.0f),
                     float2(0.0f, -1.0f)},
        MovementCase{
            "TieGoesToTheEarlierBinding", {Key::D}, float2(-1.0f, 0.0f), float2(1.0f, 0.0f)}),
    [](const testing::TestParamInfo<MovementCase>& p) { return p.param.name; });

TEST_F(MovementActionTest, DiagonalKeysAndQuarterStickGiveTheSameDirectionLength) {
  // The player walks along the normalised input, so both move at full speed.
  devices.SetKey(Key::W, true);
  devices.SetKey(Key::D, true);
  const float keys = glm::length(math::SafeNormalize(movement.ReadValue<float2>()));
  // Both keys have to go up first, or their unit-length value would win over the weak stick and
  // the second measurement would repeat the first.
  devices.SetKey(Key::W, false);
  devices.SetKey(Key::D, false);
  devices.SetGamepadStick(PAD, GamepadStick::Left, float2(0.25f, 0.0f));
  const float stick = glm::length(math::SafeNormalize(movement.ReadValue<float2>()));
  EXPECT_FLOAT_EQ(keys, 1.0f);
  EXPECT_FLOAT_EQ(stick, 1.0f);
}

TEST_F(MovementActionTest, ReleasingAKeyStopsAtOnce) {
  devices.SetKey(Key::A, true);
  // There is no smoothing: the value jumps to full on the press and back to zero on the release,
  // without a new frame in between.
  EXPECT_EQ(movement.ReadValue<float2>(), float2(-1.0f, 0.0f));
  devices.SetKey(Key::A, false);
  EXPECT_EQ(movement.ReadValue<float2>(), float2(0.0f));
}

TEST_F(MovementActionTest, OnScreenStickFeedsTheGamepadBinding) {
  // The on-screen gamepad needs no ConnectGamepad call and matches the same gamepad path in the
  // document as a real pad.
  devices.SetGamepadStick(InputDevices::ON_SCREEN_GAMEPAD, GamepadStick::Left, float2(0.0f, -1.0f));
  EXPECT_EQ(movement.ReadValue<float2>(), float2(0.0f, -1.0f));
}

TEST_F(MovementActionTest, KeyHeldBeforeEnableCountsAtOnce) {
  asset.Disable();
  devices.SetKey(Key::W, true);
  EXPECT_EQ(movement.ReadValue<float2>(), float2(0.0f)) << "a disabled action reads zero";
  // Enabling the map is enough here; the asset as a whole need not be enabled again. Movement
  // checks the initial state, so W counts without being pressed anew.
  asset.GetActionMap("Main Control").Enable();
  EXPECT_EQ(movement.ReadValue<float2>(), float2(0.0f, 1.0f));
}

TEST_F(MovementActionTest, DisableReadsZeroWhileKeysStayHeld) {
  devices.SetKey(Key::D, true);
  // Key and stick are both at full, so a zero can only come from the action being disabled.
  devices.SetGamepadStick(PAD, GamepadStick::Left, float2(1.0f, 0.0f));
  input::InputActionMap& map = asset.GetActionMap("Main Control");
  map.Disable();
  EXPECT_FALSE(map.IsEnabled());
  EXPECT_EQ(movement.ReadValue<float2>(), float2(0.0f));
}

TEST_F(MovementActionTest, UnpluggedGamepadNoLongerCounts) {
  devices.SetGamepadStick(PAD, GamepadStick::Left, float2(1.0f, 0.0f));
  // The stick was never returned to zero, so its last value must vanish together with the pad.
  devices.DisconnectGamepad(PAD);
  EXPECT_EQ(movement.ReadValue<float2>(), float2(0.0f));
}

}  // namespace
