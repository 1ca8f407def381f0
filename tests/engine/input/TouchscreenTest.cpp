/*
 * Drives an input::Touchscreen with scripted finger calls and checks the events it raises and the
 * fingers it still holds. The fixture's subscribers write one line of text per event, so a single
 * vector comparison covers kind, finger id, position and order together. One test uses its own
 * screen instead, to unsubscribe handlers from inside a call.
 */
#include "engine/input/Touchscreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TouchscreenTest : public testing::Test {
 protected:
  TouchscreenTest() {
    touch.onFingerDown.Subscribe([this](const input::Finger& f) { Log("down", f); });
    touch.onFingerMove.Subscribe([this](const input::Finger& f) { Log("move", f); });
    touch.onFingerUp.Subscribe([this](const input::Finger& f) { Log("up", f); });
  }

  // Only x is written, cut to a whole number, so a move in y alone or by a fraction would not show
  // in the text. Finger 2 put down at x 50 and moved to 60 gives "move 2 60 from 50".
  void Log(const char* what, const input::Finger& f) {
    events.push_back(std::string(what) + " " + std::to_string(f.id) + " " +
                     std::to_string(static_cast<int>(f.screenPosition.x)) + " from " +
                     std::to_string(static_cast<int>(f.startScreenPosition.x)));
  }

  input::Touchscreen touch;
  std::vector<std::string> events;
};

TEST_F(TouchscreenTest, NothingIsTrackedWhileTrackingIsOff) {
  touch.FingerDown(1, float2(5, 5));
  touch.EnableTracking();
  touch.FingerMove(1, float2(6, 6));  // went down before tracking: unknown
  touch.FingerUp(1, float2(6, 6));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(touch.ActiveFingers().empty());
}

TEST_F(TouchscreenTest, TwoFingersAreFollowedApart) {
  touch.EnableTracking();
  touch.FingerDown(1, float2(10, 0));
  touch.FingerDown(2, float2(50, 0));
  touch.FingerMove(2, float2(60, 0));
  touch.FingerMove(2, float2(60, 0));  // no movement, no event
  touch.FingerUp(1, float2(12, 0));
  ASSERT_EQ(touch.ActiveFingers().size(), 1u);
  EXPECT_EQ(touch.ActiveFingers()[0].id, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"down 1 10 from 10", "down 2 50 from 50",
                                              "move 2 60 from 50", "up 1 12 from 10"}));
}

TEST_F(TouchscreenTest, AFingerBeyondWhatAScreenHoldsIsNotTrackedUntilOneLifts) {
  touch.EnableTracking();
  const auto max = static_cast<int64_t>(input::Touchscreen::MAX_FINGERS);
  // Ids 0 to max make one call more than the limit, so max is the finger that finds no room.
  for (int64_t id = 0; id <= max; ++id) touch.FingerDown(id, float2(1, 0));
  EXPECT_EQ(touch.ActiveFingers().size(), input::Touchscreen::MAX_FINGERS);
  touch.FingerMove(max, float2(2, 0));
  EXPECT_EQ(events.size(), input::Touchscreen::MAX_FINGERS) << "the extra finger went down unseen";
  touch.FingerDown(0, float2(3, 0));  // a finger already down may touch again
  touch.FingerUp(1, float2(1, 0));
  touch.FingerDown(max, float2(4, 0));
  EXPECT_EQ(events.back(), "down " + std::to_string(max) + " 4 from 4");
  EXPECT_EQ(touch.ActiveFingers().size(), input::Touchscreen::MAX_FINGERS);
}

TEST_F(TouchscreenTest, DisablingDropsFingersAndEvents) {
  touch.EnableTracking();
  touch.FingerDown(1, float2(10, 0));
  // Dropping the finger raises no up event, neither here nor at the later FingerUp, so the log
  // keeps its single line.
  touch.DisableTracking();
  touch.FingerUp(1, float2(10, 0));
  EXPECT_TRUE(touch.ActiveFingers().empty());
  EXPECT_EQ(events, (std::vector<std::string>{"down 1 10 from 10"}));
}

TEST_F(TouchscreenTest, ListenerCanUnsubscribeOthersWhileCalled) {
  // A stick hidden by a finger-up unsubscribes all three of its handlers from inside one.
  input::Touchscreen pad;
  int later = 0;
  // The tokens are declared ahead of the subscriptions because the first handler captures them by
  // reference: second is still 0 when that handler is made and is filled in before a finger lifts.
  core::Action<const input::Finger&>::Token first = 0;
  core::Action<const input::Finger&>::Token second = 0;
  first = pad.onFingerUp.Subscribe([&](const input::Finger&) {
    pad.onFingerUp.Unsubscribe(first);
    pad.onFingerUp.Unsubscribe(second);
  });
  second = pad.onFingerUp.Subscribe([&](const input::Finger&) { ++later; });
  pad.EnableTracking();
  pad.FingerDown(1, float2(0));
  pad.FingerUp(1, float2(0));
  EXPECT_EQ(later, 0);
  EXPECT_EQ(pad.onFingerUp.Count(), 0u);
}

}  // namespace
