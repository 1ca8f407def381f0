/*
 * Checks that a log capture records formatted messages from Debug to Error in the order they were
 * logged.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(LogTest, CaptureSeesEveryLevelWhileItLives) {
  core::LogCapture capture;
  core::Log::Debug("quiet {}", 1);
  core::Log::Error("loud {}", 2);
  ASSERT_EQ(capture.Entries().size(), 2u);
  EXPECT_EQ(capture.Entries()[0].level, core::LogLevel::Debug);
  EXPECT_TRUE(capture.Contains("loud 2"));
}
