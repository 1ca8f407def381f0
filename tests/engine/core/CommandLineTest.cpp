/*
 * Covers the command line twice: by calling the parser directly and by running the executable in a
 * shell. The parser tests check values, defaults and the exact wording of errors. The executable
 * test reads exit code and output together, since a bad flag must both stop the program and be
 * explained.
 */
#include "engine/core/CommandLine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

using core::CommandLine;
using core::CommandLineError;

TEST(CommandLineTest, ReadsEveryFlag) {
  const core::AppConfig config =
      CommandLine::Parse({"--headless", "--frames", "600", "--seed", "18446744073709551615", "--pref-dir", "/tmp/p"});
  EXPECT_TRUE(config.headless);
  EXPECT_EQ(config.frames, 600);
  // The largest unsigned 64-bit value, 2^64 - 1, which a signed parse could not hold.
  EXPECT_EQ(config.seed, 18446744073709551615ull);
  EXPECT_EQ(config.prefDir, "/tmp/p");

  const core::AppConfig defaults = CommandLine::Parse({});
  EXPECT_FALSE(defaults.headless);
  // Absent flags leave the optionals empty, which keeps a missing --frames apart from --frames 0.
  EXPECT_FALSE(defaults.frames.has_value());
  EXPECT_FALSE(defaults.seed.has_value());
  EXPECT_TRUE(defaults.prefDir.empty());
}

TEST(CommandLineTest, BadFlagsAreNamedInTheError) {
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
  };
  for (const auto& c : cases) {
    try {
      CommandLine::Parse(c.args);
      // Reached only if Parse returns, so a flag that should be refused cannot pass unnoticed.
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const CommandLineError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

}  // namespace

namespace {

struct Outcome {
  int exitCode;
  std::string output;
};

// The shell joins stderr to stdout, so error messages reach the pipe too. The exit code is -1 if
// the pipe cannot be opened or the program did not exit normally.
Outcome RunGame(const std::string& args) {
  const std::string command = std::string(HH_GAME_EXE) + " " + args + " 2>&1";
  Outcome outcome{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(ExecutableTest, RunsHeadlessFramesAndRefusesUnknownFlags) {
  const Outcome run = RunGame("--headless --frames 3 --seed 9 --pref-dir /tmp/hh-prefs");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("seed 9"), std::string::npos) << run.output;

  const Outcome bad = RunGame("--headless --speed 2");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("unknown flag '--speed'"), std::string::npos) << bad.output;
  EXPECT_NE(bad.output.find("usage:"), std::string::npos);
}

}  // namespace
