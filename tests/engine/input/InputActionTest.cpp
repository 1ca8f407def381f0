/*
 * Actions are parsed from a small document in memory and read back while the test changes keys and
 * gamepad buttons directly on the devices. Actions look at device state when they are asked, so a
 * value set on the devices shows in the next read with no update step between. Only the questions
 * about this frame depend on BeginFrame, which closes the current state off as the previous one.
 * Actions start disabled, so each test enables what it reads.
 */
#include "engine/input/InputActionDocument.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using input::GamepadButton;
using input::InputDevices;
using input::Key;

// A jump button on space or the south button, and a steer action that skips held keys on enable.
constexpr const char* DOCUMENT = R"({
  "name": "Test",
  "maps": [{
    "name": "Play",
    "actions": [
      { "name": "Jump", "type": "Button" },
      { "name": "Steer", "type": "Value", "expectedControlType": "Vector2",
        "initialStateCheck": false }
    ],
    "bindings": [
      { "path": "<Keyboard>/space", "action": "Jump" },
      { "path": "<Gamepad>/buttonSouth", "action": "Jump" },
      { "name": "Keys", "path": "2DVector", "action": "Steer", "isComposite": true },
      { "name": "right", "path": "<Keyboard>/d", "action": "Steer", "isPartOfComposite": true },
      { "name": "right", "path": "<Keyboard>/l", "action": "Steer", "isPartOfComposite": true },
      { "name": "up", "path": "<Gamepad>/rightTrigger", "action": "Steer", "isPartOfComposite": true }
    ]
  }]
})";

class InputActionTest : public testing::Test {
 protected:
  // The order of the members matters: the asset is parsed against devices, and jump and steer are
  // references into the asset. Gamepad 3 is connected so that the tests can set its buttons.
  InputActionTest()
      : asset(input::ParseInputActions(DOCUMENT, "test.inputactions", devices)),
        jump(asset.GetActionMap("Play").GetAction("Jump")),
        steer(asset.GetActionMap("Play").GetAction("Steer")) {
    devices.ConnectGamepad(3);
  }

  InputDevices devices;
  input::InputActionAsset asset;
  input::InputAction& jump;
  input::InputAction& steer;
};

TEST_F(InputActionTest, ButtonPressAndReleaseAreSeenInTheirFrameOnly) {
  jump.Enable();
  devices.BeginFrame();
  devices.SetKey(Key::Space, true);
  EXPECT_TRUE(jump.IsPressed());
  EXPECT_TRUE(jump.WasPressedThisFrame());
  EXPECT_FLOAT_EQ(jump.ReadValue<float>(), 1.0f);

  // No key changes after this call, so Space is down in both the previous and the current state:
  // still pressed, but no longer newly pressed.
  devices.BeginFrame();
  EXPECT_TRUE(jump.IsPressed());
  EXPECT_FALSE(jump.WasPressedThisFrame());

  devices.BeginFrame();
  devices.SetKey(Key::Space, false);
  EXPECT_FALSE(jump.IsPressed());
  EXPECT_TRUE(jump.WasReleasedThisFrame());
}

TEST_F(InputActionTest, AnalogButtonPressesFromThePressPoint) {
  jump.Enable();
  devices.SetGamepadButton(3, GamepadButton::South, 0.49f);
  EXPECT_FALSE(jump.IsPressed());
  // The press point itself already counts as pressed; 0.49 just before did not.
  devices.SetGamepadButton(3, GamepadButton::South, input::InputAction::PRESS_POINT);
  EXPECT_TRUE(jump.IsPressed());
}

TEST_F(InputActionTest, WithoutInitialStateCheckAHeldKeyWaitsUntilItChanges) {
  // D is down before the action is enabled, and Steer has initialStateCheck off, so D is ignored
  // until it has been released once. L feeds the same part but was up at that time, so it counts
  // straight away.
  devices.SetKey(Key::D, true);
  steer.Enable();
  EXPECT_EQ(steer.ReadValue<float2>(), float2(0.0f));
  devices.SetKey(Key::L, true);  // another control of the same part is fresh
  EXPECT_EQ(steer.ReadValue<float2>(), float2(1.0f, 0.0f));
  devices.SetKey(Key::L, false);
  devices.SetKey(Key::D, false);
  devices.SetKey(Key::D, true);
  EXPECT_EQ(steer.ReadValue<float2>(), float2(1.0f, 0.0f));
}

TEST_F(InputActionTest, CompositeNormalisesAnalogParts) {
  steer.Enable();
  // The up part alone gives (0, 0.3), which is scaled to length 1 and reads (0, 1). A light pull
  // on the trigger therefore steers as strongly as a key.
  devices.SetGamepadButton(3, GamepadButton::RightTrigger, 0.3f);
  EXPECT_EQ(steer.ReadValue<float2>(), float2(0.0f, 1.0f));
}

TEST_F(InputActionTest, ReadingTheWrongValueTypeThrows) {
  EXPECT_THROW(jump.ReadValue<float2>(), std::logic_error);
  EXPECT_THROW(steer.ReadValue<float>(), std::logic_error);
}

TEST_F(InputActionTest, MissingNamesThrowNamingThem) {
  try {
    asset.GetActionMap("Play").GetAction("Fly");
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "input map 'Play' has no action 'Fly'");
  }
  // The Get calls throw on an unknown name, while FindActionMap returns null for callers that can
  // do without the map.
  EXPECT_THROW(asset.GetActionMap("Menu"), std::out_of_range);
  EXPECT_EQ(asset.FindActionMap("Menu"), nullptr);
}

TEST_F(InputActionTest, MapIsEnabledWhileAnyActionIs) {
  input::InputActionMap& map = asset.GetActionMap("Play");
  EXPECT_FALSE(map.IsEnabled());
  // One enabled action is enough for the map to report itself enabled; disabling the asset reaches
  // down to the single actions.
  jump.Enable();
  EXPECT_TRUE(map.IsEnabled());
  asset.Disable();
  EXPECT_FALSE(map.IsEnabled());
  EXPECT_FALSE(jump.IsEnabled());
}

}  // namespace
