/*
 * Checks that work posted from other threads waits for Drain and keeps each thread's order, and
 * that a throwing item is logged without stopping the rest.
 */
#include "engine/core/MainThread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace {

using core::MainThread;

class MainThreadTest : public ::testing::Test {};

TEST_F(MainThreadTest, WorkFromThreadsRunsOnDrainInPostingOrderPerThread) {
  std::vector<int> ran;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([t, &ran] {
      // Thread 2's item 35 is recorded as 2035, so a value gives both thread and position.
      for (int i = 0; i < 100; ++i) MainThread::Post([t, i, &ran] { ran.push_back(t * 1000 + i); });
    });
  }
  for (auto& w : workers) w.join();
  EXPECT_TRUE(ran.empty());
  MainThread::Drain();
  ASSERT_EQ(ran.size(), 400u);
  std::vector<int> last(4, -1);
  for (int v : ran) {
    EXPECT_GT(v % 1000, last[static_cast<std::size_t>(v / 1000)]);
    last[static_cast<std::size_t>(v / 1000)] = v % 1000;
  }
}

TEST_F(MainThreadTest, WorkPostedWhileDrainingWaitsAndFailuresAreLogged) {
  core::LogCapture capture;
  int runs = 0;
  MainThread::Post([] { throw std::runtime_error("callback broke"); });
  MainThread::Post([&] {
    ++runs;
    // Posted during the drain, so it is left for the next one; otherwise work that posts itself
    // again could keep a drain going forever.
    MainThread::Post([&] { ++runs; });
  });
  MainThread::Drain();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(capture.Contains("callback broke"));
  MainThread::Drain();
  EXPECT_EQ(runs, 2);
}

}  // namespace
