// The first chapter as it ships: every template bakes, and a run plays in a world made from the
// game's own registrations.
#include <gtest/gtest.h>

#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Components/DataHolder.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "Gameplay/Scripts/Components/KniveHolderLevelData.h"
#include "Gameplay/Scripts/Components/KniveHolderProperties.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/SceneLoader.h"
#include "tests/game/Run/ShippedWorld.h"

namespace {

using ShippedChapterTest = ShippedWorld;

TEST_F(ShippedChapterTest, EveryTemplateOfTheFirstChapterBakes) {
  // Bakes the scene into the fixture's world; everything below reads the result without running a
  // frame.
  ecs::SceneLoader::LoadScene(*world, "Scenes/Chapter0");
  EXPECT_TRUE(PlayerAspect::Exists(*world));
  auto control = world->Query<GameControlProperties, DataHolder>();
  // An ASSERT, because the Singleton calls below depend on there being exactly one match.
  ASSERT_EQ(control.Count(), 1u);
  const GameControlProperties& properties = control.Singleton<GameControlProperties>();
  for (const ecs::Entity e : {properties.expEntity, properties.border, properties.boss1, properties.boss2,
                              properties.levelUpEffect, properties.Magnet, properties.Heal}) {
    EXPECT_TRUE(world->HasComponent<ecs::Prefab>(e));
  }
  const DataHolder& templates = control.Singleton<DataHolder>();
  // Kinds 0 to 9 must each lead to a baked template; the trace names the kind that does not.
  for (int kind = 0; kind < 10; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(world->HasComponent<ecs::Prefab>(templates.EnemyTemplate(kind)));
  }
  // The run starts with the knife ring at its first level; its template fills the knife slot.
  const ecs::Entity holder = world->Query<KniveHolderProperties>().SingletonEntity();
  // Levels count from zero, so 0 is the first.
  EXPECT_EQ(world->GetComponent<KniveHolderProperties>(holder).level, 0);
  EXPECT_EQ(world->GetComponent<KniveHolderLevelData>(holder).skillData->size(), 6u);
  // The two checks belong together: this one shows that the slot holds a knife ring, the next that
  // it is a template.
  EXPECT_TRUE(world->HasComponent<KniveHolderProperties>(templates.KniveSkill));
  EXPECT_TRUE(world->HasComponent<ecs::Prefab>(templates.KniveSkill));
}

TEST_F(ShippedChapterTest, AStillPlayerMeetsTheFirstBurstsAndTakesHits) {
  ecs::SceneLoader::LoadScene(*world, "Scenes/Chapter0");
  // Copied before the first update, to compare with the health at the end of the run.
  const float startHealth = PlayerAspect::Find(*world).health();
  // 1200 frames of a sixtieth of a second make 20 seconds of play. No key is pressed, so the
  // enemies have to come to the player.
  for (int frame = 0; frame < 60 * 20; ++frame) world->Update(1.0f / 60.0f);
  EXPECT_GT(world->Query<EnemyTag>().Count(), 0u);
  // Strictly less, so at least one hit must have landed and not been fully healed by the end.
  EXPECT_LT(PlayerAspect::Find(*world).health(), startHealth);
}

}  // namespace
