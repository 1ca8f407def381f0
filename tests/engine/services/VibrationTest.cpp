/*
 * Checks what a vibration request does with and without a gamepad, and how the shared instance is
 * replaced. A virtual SDL joystick stands in for the hardware: its rumble callback records the
 * strengths it is given, so the whole path from Vibrate through the event pump's open pad to SDL
 * is run. The counters of VibrationLocal show which requests were accepted and which reached a
 * pad.
 */
#include "engine/services/VibrationLocal.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputDevices.h"
#include "engine/services/Vibration.h"

namespace {

using services::VibrationLocal;

TEST(VibrationTest, WithoutAGamepadRequestsAreOnlyCounted) {
  input::InputDevices devices;
  input::EventPump pump(devices);
  VibrationLocal vibration(&pump);
  core::LogCapture log;

  vibration.Vibrate(40);
  vibration.Vibrate(0);
  vibration.Vibrate(-5);
  vibration.Vibrate(120);

  // Only 40 and 120 count; 0 and -5 change neither the count nor the last duration.
  EXPECT_EQ(vibration.RequestCount(), 2) << "requests of 0 ms or less do nothing";
  EXPECT_EQ(vibration.LastDurationMs(), 120);
  EXPECT_EQ(vibration.RumbleCount(), 0);
  for (const core::LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.level, core::LogLevel::Debug) << "a request logs nothing at normal level: " << entry.text;
  }
}

struct RumbleRecord {
  std::vector<std::pair<Uint16, Uint16>> strengths;

  // Static because SDL takes a plain C function pointer; the record comes back through `self`,
  // which is the descriptor's userdata. Returning 0 reports success to SDL.
  static int Record(void* self, Uint16 low, Uint16 high) {
    static_cast<RumbleRecord*>(self)->strengths.emplace_back(low, high);
    return 0;
  }
};

TEST(VibrationTest, AnOpenGamepadRumblesForTheRequest) {
  input::InputDevices devices;
  input::EventPump pump(devices);
  RumbleRecord record;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Rumble Pad";
  // SDL keeps this pointer, so the record must live until the joystick is detached at the end of
  // the test.
  desc.userdata = &record;
  desc.Rumble = &RumbleRecord::Record;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  // Attaching the joystick does not open it. The pump has to handle the arrival first, or the
  // request would find no pad to rumble.
  pump.Pump();
  ASSERT_EQ(pump.OpenGamepadCount(), 1);

  VibrationLocal vibration(&pump);
  vibration.Vibrate(0);
  vibration.Vibrate(80);

  EXPECT_EQ(vibration.RumbleCount(), 1);
  EXPECT_EQ(vibration.RequestCount(), 1);
  EXPECT_EQ(vibration.LastDurationMs(), 80);
  // No pump runs after the request, so SDL has had no chance to end the rumble and add a second
  // entry with zero strengths.
  ASSERT_EQ(record.strengths.size(), 1u);
  EXPECT_GT(record.strengths[0].first, 0);
  EXPECT_GT(record.strengths[0].second, 0);

  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  pump.Pump();
}

TEST(VibrationTest, TheSharedVibrationCanBeSwappedAndPutBack) {
  auto owned = std::make_unique<VibrationLocal>();
  // Taken before the move, which empties `owned`. It is good only while the instance is installed,
  // so it is not used after the next SetVibration.
  VibrationLocal* own = owned.get();
  services::SetVibration(std::move(owned));
  services::Vibration().Vibrate(25);
  EXPECT_EQ(own->RequestCount(), 1);

  services::SetVibration(nullptr);
  ASSERT_NE(dynamic_cast<VibrationLocal*>(&services::Vibration()), nullptr);
  services::Vibration().Vibrate(25);
  // A count of 1, not 2, shows that the restored instance did not take over the count of the
  // swapped one.
  EXPECT_EQ(static_cast<VibrationLocal&>(services::Vibration()).RequestCount(), 1);
}

}  // namespace
