/*
 * Passes argument lists to CommandLine::Parse and checks the config it returns or the exact text
 * of the error it throws. Numbers that were not given stay empty optionals, and FrameLimit works
 * out the length of the run from the frame count and the screenshot.
 */
#include "engine/host/CommandLine.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using host::CommandLine;
using host::CommandLineError;

TEST(CommandLineTest, ReadsEveryFlag) {
  // The seed is 2^64 - 1, the largest unsigned 64-bit value, so reading it through a signed type
  // would fail here.
  const host::HostConfig config =
      CommandLine::Parse({"--headless", "--frames", "600", "--seed", "18446744073709551615", "--pref-dir", "/tmp/p",
                          "--script", "run.input", "--threads", "3"});
  EXPECT_TRUE(config.headless);
  EXPECT_EQ(config.frames, 600);
  EXPECT_EQ(config.seed, 18446744073709551615ull);
  EXPECT_EQ(config.prefDir, "/tmp/p");
  EXPECT_EQ(config.script, "run.input");
  EXPECT_EQ(config.threads, 3);
  EXPECT_EQ(config.FrameLimit(), 600);

  const host::HostConfig defaults = CommandLine::Parse({});
  EXPECT_FALSE(defaults.headless);
  EXPECT_FALSE(defaults.frames.has_value());
  EXPECT_FALSE(defaults.seed.has_value());
  EXPECT_TRUE(defaults.prefDir.empty());
  EXPECT_TRUE(defaults.screenshot.empty());
  EXPECT_TRUE(defaults.script.empty());
  EXPECT_FALSE(defaults.threads.has_value());
  EXPECT_FALSE(defaults.FrameLimit().has_value()) << "without --frames the game runs until it quits";
}

TEST(CommandLineTest, AScreenshotEndsTheRunAtItsFrame) {
  const host::HostConfig counted = CommandLine::Parse({"--screenshot", "a.png", "--frames", "30"});
  EXPECT_EQ(counted.screenshot, "a.png");
  EXPECT_EQ(counted.FrameLimit(), 30);

  // Without a frame count a screenshot still needs a last frame, so the limit is the constant, not
  // empty.
  const host::HostConfig uncounted = CommandLine::Parse({"--screenshot", "a.png"});
  EXPECT_EQ(uncounted.FrameLimit(), CommandLine::SCREENSHOT_FRAMES);
}

TEST(CommandLineTest, BadFlagsAreNamedInTheError) {
  // The message shows which check refused the value. For --frames, -3 is read as a number and then
  // fails the range, while --seed refuses -1 as text, so it cannot wrap to a huge seed.
  const struct {
    std::vector<std::string_view> args;
    std::string message;
  } cases[] = {
      {{"--fullscreen"}, "unknown flag '--fullscreen'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number, got 'ten'"},
      {{"--frames", "12x"}, "--frames needs a whole number, got '12x'"},
      {{"--frames", "-3"}, "--frames needs 0 or more, got -3"},
      {{"--seed", "-1"}, "--seed needs a whole number, got '-1'"},
      {{"--pref-dir", ""}, "--pref-dir needs a folder"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--screenshot", ""}, "--screenshot needs a file"},
      {{"--script", ""}, "--script needs a file"},
      {{"--scene", "Scenes/Sturdy"}, "unknown flag '--scene'"},
      {{"--threads", "0"}, "--threads needs 1 or more, got 0"},
      {{"--threads", "many"}, "--threads needs a whole number, got 'many'"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window; it cannot be used with --headless"},
      {{"--screenshot", "a.png", "--headless"}, "--screenshot needs a window; it cannot be used with --headless"},
      {{"--screenshot", "a.png", "--frames", "0"}, "--screenshot needs at least one frame, got --frames 0"},
  };
  for (const auto& c : cases) {
    try {
      CommandLine::Parse(c.args);
      // Reached only when Parse did not throw. The failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const CommandLineError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

}  // namespace
