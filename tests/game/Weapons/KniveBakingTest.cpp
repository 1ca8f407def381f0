// Baking the holder and blade templates, the level table's row count, and the chapter scene's
// knife holder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Gameplay/Scripts/Components/DataHolder.h"
#include "Gameplay/Scripts/Components/KniveHolderLevelData.h"
#include "Gameplay/Scripts/Components/KniveHolderProperties.h"
#include "Gameplay/Scripts/Components/KniveProperties.h"
#include "Gameplay/Scripts/Systems/Base/RegisterPlayer.h"
#include "Gameplay/Scripts/Systems/Base/RegisterRunControl.h"
#include "Gameplay/Scripts/Systems/Skill/KniveHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/KniveSystem.h"
#include "Gameplay/Scripts/Tags/FollowPlayerTag.h"
#include "engine/ecs/BakeContext.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/ecs/Tags.h"
#include "engine/physics/PhysicsBodyKind.h"
#include "engine/physics/PhysicsCollider.h"
#include "tests/game/Weapons/WeaponBaking.h"

namespace {

// One row of the level table as JSON text. The damage is passed as text so that a test can put in
// a value the baker must refuse.
std::string Row(const char* damage = "8") {
  return std::string(R"({ "damage": )") + damage + R"(, "knive": 2, "size": 1, "duration": 3, "cooldown": 2 })";
}

// Builds a holder whose level table has the given number of rows, joined by commas. Only row 0
// takes `firstDamage`, so a bad value sits in a table that is otherwise valid.
std::string HolderObject(int rows, const char* firstDamage = "8") {
  std::string table;
  for (int i = 0; i < rows; ++i) table += (i == 0 ? Row(firstDamage) : ", " + Row());
  return R"({ "name": "Holder", "KniveHolder": { "knive": "Prefabs/Skills/Knive",
      "upgradeKnive": "Prefabs/Skills/KniveUpgrade", "splashEffect": "Prefabs/Skills/KniveSlash",
      "skillData": [ )" + table + " ] } }";
}

class KniveBakingTest : public WeaponBaking {
 protected:
  // What both blade templates must have in common. Damage, size and ring position are zero because
  // the holder writes them when it lays out its blades. The collider must be a trigger, and its
  // filter bits must match the enemies' layer, or a blade would pass through without raising
  // events.
  void ExpectBladeTemplate(ecs::Entity blade) {
    EXPECT_TRUE(world.HasComponent<ecs::Prefab>(blade));
    const KniveProperties& knive = world.GetComponent<KniveProperties>(blade);
    EXPECT_TRUE(knive.isActive);
    EXPECT_EQ(knive.damage, 0.0f);
    EXPECT_EQ(knive.size, 0.0f);
    EXPECT_EQ(knive.standPos, float3(0.0f));
    const auto& collider = world.GetComponent<physics::PhysicsCollider>(blade);
    EXPECT_TRUE(collider.IsTrigger());
    EXPECT_EQ(collider.filter.belongsTo, 1u << 2);
    EXPECT_EQ(collider.filter.collidesWith, 1u << 1);
    EXPECT_EQ(world.GetComponent<physics::PhysicsBodyKind>(blade), physics::PhysicsBodyKind::Kinematic);
  }

};

TEST_F(KniveBakingTest, TheShippedHolderStartsAtLevelZeroWithRowZeroOutAndFollowingThePlayer) {
  // The context is a temporary, but the template it bakes is an entity of the test's world and
  // stays after the context is gone.
  const ecs::Entity holder = ecs::BakeContext(world, HH_DATA_DIR).GetTemplate("Prefabs/Skills/KniveHolder");
  const KniveHolderProperties& properties = world.GetComponent<KniveHolderProperties>(holder);
  const auto& rows = *world.GetComponent<KniveHolderLevelData>(holder).skillData;
  // One row for each level from 0 to 5. It is an ASSERT because the rows are indexed straight
  // afterwards.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(properties.level, 0);
  // The count of blades grown so far, not the count wanted: it starts at zero and the holder
  // system raises it, while `kniveNo` below is the target.
  EXPECT_EQ(properties.kniveCount, 0);
  EXPECT_EQ(properties.kniveSort, 0);
  EXPECT_EQ(properties.damage, rows[0].damage);
  EXPECT_EQ(properties.kniveNo, rows[0].knive);
  EXPECT_EQ(properties.size, rows[0].size);
  EXPECT_EQ(properties.durationSpell, rows[0].duration);
  EXPECT_EQ(properties.cooldownSpell, rows[0].cooldown);
  // The phase clock starts with the whole duration of row 0 and the holder is not cooling down, so
  // its first phase has the blades out.
  EXPECT_EQ(properties.countTime, rows[0].duration);
  EXPECT_FALSE(properties.isCooldown);
  // The baked tag does not name an entity yet.
  EXPECT_TRUE(world.GetComponent<FollowPlayerTag>(holder).followEntity.IsNull());
  // The wanted count may stay level but must not fall from one row to the next, so a pick never
  // asks for fewer blades than before.
  for (size_t level = 1; level < rows.size(); ++level) EXPECT_GE(rows[level].knive, rows[level - 1].knive);

  ExpectBladeTemplate(properties.knivePrefab);
  ExpectBladeTemplate(properties.upgradeKnivePrefab);
  // They must be two templates, since the swap at the last level replaces blades of the first kind
  // with the second.
  EXPECT_NE(properties.knivePrefab, properties.upgradeKnivePrefab);
  EXPECT_TRUE(world.HasComponent<ecs::Prefab>(properties.slashEffect));
}

// `BakeFailure` gives the error text of a failed bake and an empty string when the bake succeeds.
// Each failure must name both the file and the field, so that whoever edits the data can find the
// mistake.
TEST_F(KniveBakingTest, ALevelTableOfFewerThanSixRowsOrABadRowFailsNamingTheFile) {
  const std::string shortTable = BakeFailure(HolderObject(5), "short_holder.json");
  EXPECT_NE(shortTable.find("short_holder.json"), std::string::npos) << shortTable;
  EXPECT_NE(shortTable.find("skillData"), std::string::npos) << shortTable;
  // Six rows are enough, so the negative damage in row 0 is the one thing left to refuse.
  const std::string badRow = BakeFailure(HolderObject(6, "-1"), "bad_row.json");
  EXPECT_NE(badRow.find("bad_row.json"), std::string::npos) << badRow;
  EXPECT_NE(badRow.find("damage"), std::string::npos) << badRow;
  EXPECT_EQ(BakeFailure(HolderObject(7), "long_holder.json"), "");  // rows past the last level are never read
}

TEST_F(KniveBakingTest, AChapterSceneWithoutAKnifeHolderFailsToLoadNamingItsFile) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "knife_chapter_check";
  std::filesystem::create_directories(folder / "Scenes");
  // The stream is a temporary, so the file is written out and closed at the end of the statement,
  // before the loader reads it. The GameControl object is what makes this a chapter scene.
  std::ofstream(folder / "Scenes/NoKnife.json") << R"({ "objects": [
      { "name": "GameControl", "GameControlAuthoring": { "waydatas": [] } } ] })";
  std::ofstream(folder / "Scenes/Other.json") << R"({ "objects": [ { "name": "Thing" } ] })";
  // Scene names are looked up under this folder, so it must be set before either load.
  ecs::SceneLoader::SetDataFolder(folder);

  // A try block rather than EXPECT_THROW, because the wording of the error is checked as well as
  // its type.
  try {
    ecs::SceneLoader::LoadScene(world, "Scenes/NoKnife");
    ADD_FAILURE() << "a chapter scene without a knife holder loaded";
  } catch (const core::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("NoKnife.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("KniveHolder"), std::string::npos) << e.what();
  }
  EXPECT_NO_THROW(ecs::SceneLoader::LoadScene(world, "Scenes/Other"));  // not a chapter: no holder needed
  std::filesystem::remove_all(folder);
}

}  // namespace
