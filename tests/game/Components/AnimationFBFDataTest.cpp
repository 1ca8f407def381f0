/*
 * Checks the rules for one animation entry and the search for an entry by name. Entry builds test
 * data, and ValidationError turns the outcome of Validate into text, so that accepted and refused
 * entries can be compared in the same way. The holder tests then look names up in a list that
 * contains a duplicate.
 */
#include "Gameplay/Scripts/Components/AnimationFBFData.h"
#include "Gameplay/Scripts/Components/AnimationFBFSpriteHolder.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

using testing::AllOf;
using testing::HasSubstr;

namespace {

// Numbers the sprites after the animation, so Entry("Run", 2, 12) holds Run0 and Run1. Nothing is
// checked here, which lets tests build entries that Validate must refuse.
AnimationFBFData Entry(std::string name, int sprites, int framePerSec) {
  AnimationFBFData data;
  data.animName = std::move(name);
  for (int i = 0; i < sprites; ++i) data.sprites.push_back(data.animName + std::to_string(i));
  data.framePerSec = framePerSec;
  return data;
}

std::string ValidationError(const AnimationFBFData& data) {
  try {
    // The index 2 must come back in the message as animationData[2].
    data.Validate("data/Prefabs/Enemies/Potato.json", 2);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(AnimationFBFDataTest, DefaultsToTwelveFramesPerSecondLooping) {
  const AnimationFBFData data;
  EXPECT_EQ(data.framePerSec, 12);
  EXPECT_TRUE(data.isLoop);
  EXPECT_TRUE(data.sprites.empty());
}

TEST(AnimationFBFDataTest, AcceptsOneSpriteAndFrameRatesFromOneToSixty) {
  // Both ends of the range, 1 and 60, are themselves allowed.
  for (int framePerSec : {1, 12, 60}) {
    SCOPED_TRACE(framePerSec);
    EXPECT_EQ(ValidationError(Entry("Run", 1, framePerSec)), "");
  }
}

TEST(AnimationFBFDataTest, RefusedEntryNamesTheFileTheEntryAndTheField) {
  struct Case {
    AnimationFBFData data;
    std::string field;
  };
  // Each row breaks a single rule, so there is no doubt which message is due. 0 and 61 are the
  // nearest values outside the range.
  const std::vector<Case> cases = {
      {Entry("Dead", 0, 12), "sprites is empty"},
      {Entry("Run", 3, 0), "framePerSec 0 is outside 1 to 60"},
      {Entry("Run", 3, 61), "framePerSec 61 is outside 1 to 60"},
      {Entry("Run", 3, -4), "framePerSec -4 is outside 1 to 60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_THAT(ValidationError(c.data),
                AllOf(HasSubstr("data/Prefabs/Enemies/Potato.json"), HasSubstr("animationData[2]"),
                      HasSubstr("\"" + c.data.animName + "\""), HasSubstr(c.field)));
  }
}

TEST(AnimationFBFSpriteHolderTest, FindAnimGivesTheFirstExactMatchOrMinusOne) {
  AnimationFBFSpriteHolder holder;
  EXPECT_EQ(holder.FindAnim("Run"), -1);

  // Run appears at 1 and 2, and the search must give 1. The duplicate keeps its place, so Dead is
  // at 3.
  holder = AnimationFBFSpriteHolder({Entry("Idle", 1, 12), Entry("Run", 2, 12), Entry("Run", 3, 12),
                                     Entry("Dead", 1, 12)});
  struct Case {
    const char* name;
    int index;
  };
  // The names that give -1 show that case and a trailing space count, and that an empty or unknown
  // name is an ordinary miss.
  for (const Case& c : {Case{"Idle", 0}, Case{"Run", 1}, Case{"Dead", 3}, Case{"run", -1},
                        Case{"Run ", -1}, Case{"", -1}, Case{"TDamage", -1}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(holder.FindAnim(c.name), c.index);
  }
}
