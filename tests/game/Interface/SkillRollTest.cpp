/*
 * Checks which skills a level-up may offer, how picks are recorded, and how the skill catalogue is
 * validated on reading. The roll tests build a fresh SkillRoll over one shared catalogue, bring it
 * to a state through Take, and then look at the offers or at the roll's own lists. Tests that
 * depend on chance repeat over a fixed range of seeds, so a failure can be reproduced. The
 * catalogue tests feed altered JSON text to SkillDatas::Read and match part of the error message.
 */
#include "Gameplay/Scripts/Interface/Skill/SkillRoll.h"
#include "engine/core/DataFile.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TextureBank.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Loaded on the first call and then shared as const by the tests. A load that throws does so
// inside the test that asked for it, not before main.
const SkillDatas& Catalogue() {
  static const SkillDatas catalogue = SkillDatas::Load(HH_DATA_DIR "/Skills/SkillDatas.json");
  return catalogue;
}

constexpr SkillType WEAPONS[] = {SkillType::KniveRotate, SkillType::TomatoBomb, SkillType::BananaBoomerang,
                                 SkillType::LeafKunai,   SkillType::ForceField, SkillType::CornRocket};
// Heal is in neither list: it is what fills a button when no other skill is left to offer.
constexpr SkillType BOOSTS[] = {SkillType::Fertilizer, SkillType::Armor, SkillType::BraveHeart,
                                SkillType::TravelNote, SkillType::Shoe,  SkillType::Magnet};

// Brings a skill to `level` through picks, as the player would.
void Own(SkillRoll& roll, SkillType type, int level) {
  // Begins one above the owned level, so the knife ring, owned at 1, begins with a pick of level
  // 2. A skill already at the level or beyond it is left alone.
  for (int l = roll.OwnedLevel(type) + 1; l <= level; ++l) roll.Take(type, l, IsActiveSkillType(type));
}

constexpr int SEEDS = 300;

TEST(SkillRollTest, UntilTheFirstPickEveryOfferIsADifferentWeapon) {
  // The knife's level check below runs only when the knife comes up, so this flag proves that it
  // did for at least one seed.
  bool sawKnive = false;
  for (int seed = 0; seed < SEEDS; ++seed) {
    core::Random random(static_cast<uint64_t>(seed));
    SkillRoll roll(Catalogue());
    // Nothing is taken between the two rolls, so a reroll is still held to the rule for the time
    // before the first pick.
    for (int reroll = 0; reroll < 2; ++reroll) {
      const SkillRoll::Offers offers = roll.RollSkill(random);
      std::set<SkillType> types;
      for (const SkillOffer& o : offers) {
        EXPECT_TRUE(o.isActiveSkill);
        EXPECT_TRUE(IsActiveSkillType(o.skillType));
        EXPECT_EQ(o.level, o.skillType == SkillType::KniveRotate ? 1 : 0) << "the knife ring is owned from the start";
        sawKnive |= o.skillType == SkillType::KniveRotate;
        types.insert(o.skillType);
      }
      // The set drops repeats, so a size of 3 means that the three offers all differ.
      EXPECT_EQ(types.size(), 3u);
    }
  }
  EXPECT_TRUE(sawKnive);
}

// One state of a run and the offers it permits. The name becomes part of the test's name, so it
// has to be unique and made of letters and digits.
struct RollCase {
  std::string name;
  std::vector<std::pair<SkillType, int>> owned;  // picked in this order
  std::set<SkillType> allowed;                   // every offer is one of these (Heal included)
  std::vector<SkillType> exact;                  // when not empty, the offers in button order
};

class SkillRollCaseTest : public testing::TestWithParam<RollCase> {};

TEST_P(SkillRollCaseTest, OffersRespectCapsAndRoom) {
  const RollCase& c = GetParam();
  for (int seed = 0; seed < SEEDS; ++seed) {
    core::Random random(static_cast<uint64_t>(seed));
    SkillRoll roll(Catalogue());
    // Taking a heal ends the weapons-only phase without recording a skill, so boosts may come up
    // while the owned skills stay just what the case lists. The level passed is the offered one
    // plus one, as for a real pick.
    roll.Take(SkillType::Heal, SkillRoll::HEAL_LEVEL + 1, false);  // a first pick of the run
    for (const auto& [type, level] : c.owned) Own(roll, type, level);
    const SkillRoll::Offers offers = roll.RollSkill(random);
    // Kept in button order for the comparison with exact, and as a vector so that repeats can be
    // counted.
    std::vector<SkillType> types;
    for (const SkillOffer& o : offers) {
      types.push_back(o.skillType);
      EXPECT_TRUE(c.allowed.contains(o.skillType)) << SkillTypeName(o.skillType) << " seed " << seed;
      if (o.skillType == SkillType::Heal) {
        // Heal may fill several buttons, so it is exempt from the check against repeats. Its offer
        // has the same level 5 each time.
        EXPECT_EQ(o, (SkillOffer{SkillType::Heal, 5, false}));
      } else {
        EXPECT_EQ(o.level, roll.OwnedLevel(o.skillType));
        // The offer carries the owned level, so staying below the cap means that the pick, which
        // takes level + 1, never passes it.
        EXPECT_LT(o.level, SkillCap(o.skillType));
        EXPECT_EQ(o.isActiveSkill, IsActiveSkillType(o.skillType));
        EXPECT_EQ(std::ranges::count(types, o.skillType), 1) << "offered twice in one roll";
      }
    }
    if (!c.exact.empty()) {
      EXPECT_EQ(types, c.exact) << "seed " << seed;
    }
  }
}

// A pick list for Own with every weapon and boost at its cap, weapons first. The caps differ,
// since the knife ring goes on to 6 where the tomato bomb stops at 5, so they are asked for and
// not written out.
std::vector<std::pair<SkillType, int>> AllCapped() {
  std::vector<std::pair<SkillType, int>> owned;
  for (SkillType t : WEAPONS) owned.push_back({t, SkillCap(t)});
  for (SkillType t : BOOSTS) owned.push_back({t, SkillCap(t)});
  return owned;
}

// Lowers one entry and keeps the order: with Shoe at 3, all other skills are capped and Shoe is
// the only one still open. A type that is not in the list changes nothing.
std::vector<std::pair<SkillType, int>> AllCappedBut(SkillType open, int level) {
  auto owned = AllCapped();
  for (auto& [type, l] : owned) {
    if (type == open) l = level;
  }
  return owned;
}

// Leaves Heal out, so a case that uses this set also fails if a heal is offered while real skills
// are still open.
std::set<SkillType> Everything() {
  std::set<SkillType> all(std::begin(WEAPONS), std::end(WEAPONS));
  all.insert(std::begin(BOOSTS), std::end(BOOSTS));
  return all;
}

// Where exact is given, the open skill stands on the first button and heals fill the rest. Where
// it is empty, only membership in allowed is checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillRollCaseTest,
    testing::Values(
        RollCase{"FreshRunAfterTheFirstPick", {}, Everything(), {}},
        RollCase{"AllSixWeaponsOwnedTwoCapped",
                 {{SkillType::TomatoBomb, 5}, {SkillType::BananaBoomerang, 2}, {SkillType::LeafKunai, 1},
                  {SkillType::ForceField, 5}, {SkillType::CornRocket, 4}},
                 [] {
                   // Tomato bomb and force field are at their cap of 5 and so are missing here.
                   // The knife ring is allowed although the case does not list it as owned,
                   // because each run starts with it at level 1.
                   std::set<SkillType> s(std::begin(BOOSTS), std::end(BOOSTS));
                   s.insert({SkillType::KniveRotate, SkillType::BananaBoomerang, SkillType::LeafKunai,
                             SkillType::CornRocket});
                   return s;
                 }(),
                 {}},
        RollCase{"KnifeAtFiveIsStillOffered", AllCappedBut(SkillType::KniveRotate, 5), {SkillType::KniveRotate, SkillType::Heal},
                 {SkillType::KniveRotate, SkillType::Heal, SkillType::Heal}},
        RollCase{"OneBoostLeft", AllCappedBut(SkillType::Shoe, 3), {SkillType::Shoe, SkillType::Heal},
                 {SkillType::Shoe, SkillType::Heal, SkillType::Heal}},
        RollCase{"NothingLeft", AllCapped(), {SkillType::Heal}, {SkillType::Heal, SkillType::Heal, SkillType::Heal}},
        RollCase{"TwoLeftOfDifferentKinds",
                 [] {
                   // Corn rocket at 4 and armor at 1 are both open, which leaves one button for a
                   // heal. The case does not fix their order.
                   auto owned = AllCappedBut(SkillType::CornRocket, 4);
                   for (auto& [type, level] : owned) {
                     if (type == SkillType::Armor) level = 1;
                   }
                   return owned;
                 }(),
                 {SkillType::CornRocket, SkillType::Armor, SkillType::Heal}, {}}),
    [](const testing::TestParamInfo<RollCase>& p) { return p.param.name; });

TEST(SkillRollTest, PicksRecordLevelsAndCapsAndTheHealRecordsNothing) {
  SkillRoll roll(Catalogue());
  // Take answers true only when the skill is new to the run: level 1 of the tomato bomb does,
  // level 2 does not, and a heal never fills a slot.
  EXPECT_TRUE(roll.Take(SkillType::TomatoBomb, 1, true)) << "a new skill gets a HUD slot";
  EXPECT_FALSE(roll.Take(SkillType::TomatoBomb, 2, true));
  EXPECT_TRUE(roll.Take(SkillType::Magnet, 1, false));
  EXPECT_FALSE(roll.Take(SkillType::Heal, 6, false));
  EXPECT_TRUE(roll.isTakeFristRoll);
  EXPECT_EQ(roll.OwnedLevel(SkillType::TomatoBomb), 2);
  EXPECT_EQ(roll.OwnedLevel(SkillType::Heal), 0);
  EXPECT_THAT(roll.tempActiveSkill, testing::ElementsAre(SkillType::KniveRotate, SkillType::TomatoBomb));
  EXPECT_THAT(roll.tempPassiveSkill, testing::ElementsAre(SkillType::Magnet));

  // A skill leaves the temp list once it reaches its cap, so at 5 the tomato bomb is gone while
  // the knife ring stays for one more level.
  Own(roll, SkillType::TomatoBomb, 5);
  Own(roll, SkillType::KniveRotate, 5);
  EXPECT_THAT(roll.tempActiveSkill, testing::ElementsAre(SkillType::KniveRotate)) << "the knife ring goes on to 6";
  Own(roll, SkillType::KniveRotate, 6);
  EXPECT_TRUE(roll.tempActiveSkill.empty());
  roll.CheckSkillFull();
  EXPECT_EQ(roll.activeSkillEmpty, 4) << "two capped weapons, four free slots";
  // Only capped skills are taken off the six: two capped weapons leave 4, while Magnet, owned at
  // level 1, still leaves all 6 here.
  EXPECT_EQ(roll.passiveSkillEmpty, 6);
}

TEST(SkillDatasTest, TheCatalogueIsCheckedWhenRead) {
  // The %s is a plain marker that list() replaces by hand; no printf formatting is involved.
  const std::string entry = R"({"skillType": "%s", "description": "d", "icon": "i", "smallIcon": "s"})";
  auto list = [&](std::vector<std::string> types) {
    std::string text = "[";
    for (size_t i = 0; i < types.size(); ++i) {
      std::string e = entry;
      e.replace(e.find("%s"), 2, types[i]);
      text += (i ? "," : "") + e;
    }
    return text + "]";
  };
  const std::string weapons = list({"KniveRotate", "TomatoBomb", "BananaBoomerang", "LeafKunai", "ForceField", "CornRocket"});
  const std::string boosts = list({"Fertilizer", "Armor", "BraveHeart", "TravelNote", "Shoe", "Magnet"});
  auto read = [](const std::string& active, const std::string& passive) {
    return SkillDatas::Read(
        core::DataReader::FromText(R"({"activeSkill": )" + active + R"(, "passiveSkill": )" + passive + "}", "Skills.json"));
  };
  EXPECT_NO_THROW(read(weapons, boosts));
  // Each row breaks one rule and leaves the other list valid: the knife ring not first, five
  // skills instead of six, a repeat, a weapon among the boosts, and Heal as an entry. The message
  // is the part of the error that must appear.
  const struct {
    std::string active;
    std::string passive;
    std::string message;
  } bad[] = {
      {list({"TomatoBomb", "KniveRotate", "BananaBoomerang", "LeafKunai", "ForceField", "CornRocket"}), boosts,
       "activeSkill[0].skillType"},
      {list({"KniveRotate", "TomatoBomb", "BananaBoomerang", "LeafKunai", "ForceField"}), boosts, "holds 5 skills"},
      {weapons, list({"Fertilizer", "Armor", "BraveHeart", "TravelNote", "Shoe", "Shoe"}), "Shoe is listed twice"},
      {weapons, list({"Fertilizer", "Armor", "BraveHeart", "TravelNote", "Shoe", "CornRocket"}),
       "CornRocket is not a passive skill"},
      {weapons, list({"Fertilizer", "Armor", "BraveHeart", "TravelNote", "Shoe", "Heal"}), "'Heal' is not a skill"},
  };
  for (const auto& b : bad) {
    EXPECT_THAT([&] { read(b.active, b.passive); },
                testing::ThrowsMessage<core::DataError>(testing::HasSubstr(b.message)));
  }
  std::string stray = boosts;
  // The 11 characters replaced are the word smallIcon with its two quotes, put back after the
  // extra field. Only the first boost changes, and one unknown field is enough to refuse the whole
  // catalogue.
  stray.replace(stray.find("\"smallIcon\""), 11, "\"colour\": \"red\", \"smallIcon\"");
  EXPECT_THAT([&] { read(weapons, stray); }, testing::ThrowsMessage<core::DataError>(testing::HasSubstr("colour")));
}

// An icon drawn only once offered or owned is checked at the start, with the game's sprites.
TEST(SkillDatasTest, AnIconThatIsNoSpriteFailsTheCatalogueNamingTheField) {
  render::TextureBank textures;
  render::SpriteRegistry sprites(textures);
  sprites.LoadFolder(HH_DATA_DIR "/Sprites");
  // Icon names are looked up in the main registry, so it has to be loaded and set before the
  // catalogue is read.
  render::SpriteRegistry::SetMain(&sprites);
  const std::filesystem::path shipped = HH_DATA_DIR "/Skills/SkillDatas.json";
  // The shipped file passes with these sprites, so the failures below come from the changed name
  // alone.
  EXPECT_NO_THROW(SkillDatas::Load(shipped));
  std::string text = core::ReadDataFile(shipped);
  // Each pattern runs up to the opening quote of the value, so its length leads to the first
  // letter of the sprite name. The leading quote keeps the two fields apart.
  for (const char* field : {"\"icon\": \"", "\"smallIcon\": \""}) {
    SCOPED_TRACE(field);
    std::string renamed = text;
    // The search starts at TomatoBomb, the second weapon, which is why the error has to point at
    // activeSkill[1].
    const std::size_t at = renamed.find(field, renamed.find("TomatoBomb"));
    ASSERT_NE(at, std::string::npos);
    renamed.insert(at + std::strlen(field), "no_");
    EXPECT_THAT([&] { SkillDatas::Read(core::DataReader::FromText(renamed, "SkillDatas.json")); },
                testing::ThrowsMessage<core::DataError>(testing::HasSubstr("SkillDatas.json: activeSkill[1].")));
    // The same text is read twice because each matcher checks one half of the message: first where
    // the error is, then what is wrong.
    EXPECT_THAT([&] { SkillDatas::Read(core::DataReader::FromText(renamed, "SkillDatas.json")); },
                testing::ThrowsMessage<core::DataError>(testing::HasSubstr(": unknown sprite 'no_")));
  }
}

}  // namespace
