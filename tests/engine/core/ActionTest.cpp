/*
 * Pins down how an event calls its subscribers, above all when handlers change the subscriber list
 * during a call. Handlers append to a shared record, so its contents show both who ran and in what
 * order. The last test covers connections, objects that remove their handler on destruction and
 * may outlive the event.
 */
#include "engine/core/Action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::Action;

TEST(ActionTest, CallsEverySubscriberInOrderAndNoneIsFine) {
  Action<int> action;
  action.Invoke(1);
  std::vector<int> seen;
  action.Subscribe([&](int v) { seen.push_back(v); });
  const auto second = action.Subscribe([&](int v) { seen.push_back(v * 10); });
  action(2);
  EXPECT_TRUE(action.Unsubscribe(second));
  EXPECT_FALSE(action.Unsubscribe(second));
  action(3);
  EXPECT_EQ(seen, (std::vector<int>{2, 20, 3}));
}

TEST(ActionTest, ChangesDuringACallTakeEffectSafely) {
  Action<> action;
  std::vector<std::string> calls;
  Action<>::Token self = 0;
  Action<>::Token victim = 0;
  self = action.Subscribe([&] {
    calls.push_back("self");
    action.Unsubscribe(self);
  });
  action.Subscribe([&] {
    calls.push_back("killer");
    action.Unsubscribe(victim);
    action.Subscribe([&] { calls.push_back("late"); });
  });
  victim = action.Subscribe([&] { calls.push_back("victim"); });

  action();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "killer"}));
  calls.clear();
  action();
  // The killer's first "late" handler runs now; the killer adds another for next time.
  EXPECT_EQ(calls, (std::vector<std::string>{"killer", "late"}));
  // The killer and two late handlers: self and victim left during the first call, and each of the
  // two calls added one late handler.
  EXPECT_EQ(action.Count(), 3u);
}

TEST(ActionTest, NestedCallsSeeTheSameSubscribers) {
  Action<int> action;
  std::vector<int> seen;
  action.Subscribe([&](int depth) {
    seen.push_back(depth);
    if (depth == 0) action(1);
  });
  action.Subscribe([&](int depth) {
    seen.push_back(100 + depth);
    action.Clear();
  });
  action(0);
  // The outer call logs 0, then the nested call logs 1 and 101 and clears the list. Back in the
  // outer call the second handler is already gone, so 100 never appears.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 101}));
  EXPECT_TRUE(action.Empty());
}

// A connection ends its handler when it goes, moved or not; an event that goes first leaves
// the connection harmless.
TEST(ActionTest, AConnectionEndsItsHandlerWhenItGoesAndOutlivesItsEventHarmlessly) {
  Action<int> action;
  std::vector<int> seen;
  {
    core::Subscription held = action.Connect([&](int v) { seen.push_back(v); });
    action(1);
    // After the move only moved is tied to the handler, which stays subscribed until the block
    // ends.
    core::Subscription moved = std::move(held);
    EXPECT_FALSE(held.Connected());
    EXPECT_TRUE(moved.Connected());
    action(2);
  }
  action(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_TRUE(action.Empty());

  core::Subscription reset = action.Connect([&](int v) { seen.push_back(v * 10); });
  reset.Reset();
  action(4);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));

  core::Subscription outliving;
  {
    Action<int> gone;
    outliving = gone.Connect([&](int v) { seen.push_back(v); });
    const Action<int> copy = gone;  // the copy's handler is its own
    EXPECT_EQ(copy.Count(), 1u);
  }
  EXPECT_FALSE(outliving.Connected());
  outliving.Reset();  // reaches nothing
}

}  // namespace
