/*
 * Hand-built SDL events go through SDL's real event queue, a call to Pump drains it, and the
 * checks then look at what came out on the device state and on the listeners. The pump writes into
 * the InputDevices object it was built with, so a test pushes events, pumps once per frame it
 * wants, and reads the devices between pumps. Subscriptions and log captures have to exist before
 * the pump that should trigger them. The gamepad fixture replaces the hand-made events with a
 * virtual SDL joystick, so that opening, axis mapping, rumble and removal run through SDL itself.
 */
#include "engine/input/EventPump.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using input::AppEvent;
using input::EventPump;
using input::InputDevices;

// SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it and a
// negative value is an error. The assertion leaves just this helper, so a failed push marks the
// test as failed but the test body still runs on.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  return e;
}

// SDL carries the new width in data1 and the height in data2. The listener test reuses this event
// and swaps its window event code to get a window move.
SDL_Event Resize(int w, int h) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = w;
  e.window.data2 = h;
  return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1. Touch id 1 stands for a real
// touch device, as opposed to SDL_MOUSE_TOUCHID.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The which field tells a real mouse (0 here) from SDL_TOUCH_MOUSEID, the id SDL puts on mouse
// events it makes from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

class EventPumpTest : public testing::Test {
 protected:
  // The SDL queue is shared by the whole process, so events left over from an earlier test would
  // otherwise be handled by this test's first Pump.
  EventPumpTest() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  InputDevices devices;
  // The pump is constructed from devices, so devices must stay declared first.
  EventPump pump{devices};
};

TEST_F(EventPumpTest, KeysReachTheDevicesAndStartAFrame) {
  Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
  Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_0));  // not one of ours: ignored
  pump.Pump();
  EXPECT_TRUE(devices.IsKeyDown(input::Key::W));
  // Previous() still holds the state from before this pump, which is what makes the press count as
  // new.
  EXPECT_FALSE(devices.Previous().keyboard.down[static_cast<size_t>(input::Key::W)]);

  Push(KeyEvent(SDL_KEYUP, SDL_SCANCODE_W));
  pump.Pump();
  EXPECT_FALSE(devices.IsKeyDown(input::Key::W));
  EXPECT_TRUE(devices.Previous().keyboard.down[static_cast<size_t>(input::Key::W)]);
}

TEST_F(EventPumpTest, ApplicationEventsGoToTheirListeners) {
  int quits = 0;
  std::vector<std::pair<int, int>> sizes;
  std::vector<AppEvent> appEvents;
  int seen = 0;
  pump.onQuit.Subscribe([&] { ++quits; });
  pump.onWindowResized.Subscribe([&](int w, int h) { sizes.emplace_back(w, h); });
  pump.onAppEvent.Subscribe([&](AppEvent e) { appEvents.push_back(e); });
  // This listener gets the handled and the unhandled events alike: one quit, one resize, one move
  // and three application events make the six expected below.
  pump.onEvent.Subscribe([&](const SDL_Event&) { ++seen; });

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  Push(Resize(800, 600));
  // A move must not be taken for a resize, or sizes would get a second entry of {0, 0}.
  SDL_Event moved = Resize(0, 0);
  moved.window.event = SDL_WINDOWEVENT_MOVED;
  Push(moved);
  for (Uint32 type : {SDL_APP_LOWMEMORY, SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND}) {
    SDL_Event e{};
    e.type = type;
    Push(e);
  }
  pump.Pump();

  EXPECT_EQ(quits, 1);
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{800, 600}}));
  EXPECT_EQ(appEvents, (std::vector<AppEvent>{AppEvent::LowMemory, AppEvent::WillEnterBackground,
                                              AppEvent::DidEnterForeground}));
  EXPECT_EQ(seen, 6);
}

TEST_F(EventPumpTest, FingersArriveInWindowPixels) {
  std::vector<float2> downs;
  devices.Touch().onFingerDown.Subscribe(
      [&](const input::Finger& f) { downs.push_back(f.screenPosition); });
  devices.Touch().EnableTracking();
  // The resize goes first because finger fractions are scaled by the window size: 0.5 * 800 = 400
  // and 0.25 * 600 = 150.
  Push(Resize(800, 600));
  Push(FingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  Push(FingerEvent(SDL_FINGERMOTION, 7, 0.75f, 0.25f));
  // A touch that SDL made from the mouse is dropped; otherwise downs would hold a second position
  // and two fingers would be active.
  SDL_Event fromMouse = FingerEvent(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
  fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
  Push(fromMouse);
  pump.Pump();
  EXPECT_EQ(downs, (std::vector<float2>{float2(400, 150)}));
  ASSERT_EQ(devices.Touch().ActiveFingers().size(), 1u);
  EXPECT_EQ(devices.Touch().ActiveFingers()[0].screenPosition, float2(600, 150));

  Push(FingerEvent(SDL_FINGERUP, 7, 0.75f, 0.25f));
  pump.Pump();
  EXPECT_TRUE(devices.Touch().ActiveFingers().empty());
}

TEST_F(EventPumpTest, LeftMouseButtonActsAsAFinger) {
  devices.Touch().EnableTracking();
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 40, 0));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 35;
  motion.motion.y = 45;
  Push(motion);
  pump.Pump();
  ASSERT_EQ(devices.Touch().ActiveFingers().size(), 1u);
  const input::Finger& finger = devices.Touch().ActiveFingers()[0];
  EXPECT_EQ(finger.id, input::Touchscreen::MOUSE_FINGER_ID);
  EXPECT_EQ(finger.startScreenPosition, float2(30, 40));
  EXPECT_EQ(finger.screenPosition, float2(35, 45));
  EXPECT_TRUE(devices.Mouse().leftDown);

  Push(MouseButton(SDL_MOUSEBUTTONUP, 35, 45, 0));
  // A mouse press SDL made from a touch is not a second finger.
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
  pump.Pump();
  EXPECT_TRUE(devices.Touch().ActiveFingers().empty());
  // The press made from a touch still moves the mouse position, although it starts no finger.
  EXPECT_EQ(devices.Mouse().position, float2(1, 1));
}

TEST_F(EventPumpTest, GamepadThatCannotOpenIsLoggedAndSkipped) {
  core::LogCapture log;
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  // For an added controller, which is a device index and not an instance id. No device has index
  // 99, so opening it fails.
  added.cdevice.which = 99;
  Push(added);
  pump.Pump();
  EXPECT_TRUE(log.Contains("Gamepad 99 could not be opened"));
  EXPECT_EQ(pump.OpenGamepadCount(), 0);
  EXPECT_FALSE(pump.Rumble(1.0f, 1.0f, 100));
}

// A virtual controller goes through SDL's own controller layer: hot plug, axes, rumble.
class VirtualGamepadTest : public EventPumpTest {
 protected:
  // SDL takes a plain C callback, so the fixture travels through userdata. Returning 0 reports
  // success to SDL.
  static int RecordRumble(void* userdata, Uint16 low, Uint16 high) {
    static_cast<VirtualGamepadTest*>(userdata)->rumbles.emplace_back(low, high);
    return 0;
  }

  // Returns the device index, or a negative value on failure. All controller axes and buttons are
  // declared so that the SDL_CONTROLLER constants can serve directly as joystick axis and button
  // numbers.
  int Attach() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    desc.userdata = this;
    desc.Rumble = &RecordRumble;
    return SDL_JoystickAttachVirtualEx(&desc);
  }

  std::vector<std::pair<Uint16, Uint16>> rumbles;
};

TEST_F(VirtualGamepadTest, PlugMoveRumbleAndUnplug) {
  const int index = Attach();
  ASSERT_GE(index, 0) << SDL_GetError();
  pump.Pump();
  ASSERT_EQ(pump.OpenGamepadCount(), 1);
  // Slot 0 is the on-screen gamepad, which is there without any hardware, so the plugged-in pad
  // lands in slot 1.
  ASSERT_EQ(devices.Current().gamepads.size(), 2u);
  // This is SDL's instance id, which is not the same number space as the device index that Attach
  // returned.
  const int id = devices.Current().gamepads[1].id;

  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
  ASSERT_NE(joystick, nullptr);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  // SDL's y axis grows downwards while the devices count up as positive, so -32768 arrives as +1.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  pump.Pump();
  const input::GamepadState& pad = devices.Current().gamepads[1];
  EXPECT_EQ(pad.rawSticks[0], float2(1.0f, 1.0f));
  EXPECT_EQ(pad.buttons[static_cast<size_t>(input::GamepadButton::RightTrigger)], 1.0f);
  EXPECT_EQ(pad.buttons[static_cast<size_t>(input::GamepadButton::South)], 1.0f);

  EXPECT_TRUE(pump.Rumble(1.0f, 0.5f, 100));
  // Strengths are scaled to 16 bits and cut off, not rounded: 0.5 * 65535 = 32767.5 becomes 32767.
  EXPECT_EQ(rumbles, (std::vector<std::pair<Uint16, Uint16>>{{65535, 32767}}));

  // Detaching takes the device index again. The pad stays open until the next Pump handles the
  // removal event.
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  pump.Pump();
  EXPECT_EQ(pump.OpenGamepadCount(), 0);
  EXPECT_FALSE(devices.IsGamepadConnected(id));
}

}  // namespace
