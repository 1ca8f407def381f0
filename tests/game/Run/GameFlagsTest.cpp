/*
 * Checks that GameFlags::Take removes the game's flags from the argument list in place, leaves the
 * rest for the host's parser, and throws when a scene has no name.
 */
#include "GameFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/CommandLine.h"

namespace {

TEST(GameFlagsTest, TakesTheGamesFlagsAndLeavesTheHostsInOrder) {
  std::vector<std::string_view> args = {"--headless", "--scene", "Scenes/Sturdy", "--frames", "600", "--report"};
  const GameFlags flags = GameFlags::Take(args);
  EXPECT_EQ(flags.scene, "Scenes/Sturdy");
  EXPECT_TRUE(flags.report);
  EXPECT_EQ(args, (std::vector<std::string_view>{"--headless", "--frames", "600"}));
  // What is left must be a valid host command line, with 600 still attached to its flag.
  EXPECT_EQ(host::CommandLine::Parse(args).frames, 600);

  std::vector<std::string_view> none = {"--headless"};
  const GameFlags defaults = GameFlags::Take(none);
  EXPECT_TRUE(defaults.scene.empty());
  EXPECT_FALSE(defaults.report);
  EXPECT_EQ(none.size(), 1u);
}

TEST(GameFlagsTest, ASceneWithoutANameIsNamedInTheError) {
  // The first case has no argument after the flag, the second an empty one; each has its own
  // message.
  for (const auto& [args, message] : std::vector<std::pair<std::vector<std::string_view>, std::string>>{
           {{"--scene"}, "--scene needs a value"}, {{"--scene", ""}, "--scene needs a name"}}) {
    // Take edits its list, and the loop's is const.
    std::vector<std::string_view> taken = args;
    try {
      GameFlags::Take(taken);
      ADD_FAILURE() << "accepted " << message;
    } catch (const host::CommandLineError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

}  // namespace
