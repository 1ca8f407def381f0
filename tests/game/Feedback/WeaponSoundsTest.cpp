// The weapons' own sounds: the boomerang once per volley, at its last throw; the kunai once per
// fan, however many kunai it throws.
#include <gtest/gtest.h>

#include "Gameplay/Scripts/Components/BananaBoomerangHolderProperties.h"
#include "Gameplay/Scripts/Components/BananaBoomerangProperties.h"
#include "Gameplay/Scripts/Components/LeafKunaiHolderProperties.h"
#include "Gameplay/Scripts/Components/LeafKunaiProperties.h"
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/LeafKunaiHolderSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Tags.h"
#include "tests/game/Feedback/FeedbackRun.h"

namespace {

// Makes the entity a holder refers to as its prefab: marked as such, with a transform and a
// default T.
template <class T>
ecs::Entity Template(ecs::World& world) {
  const ecs::Entity e = world.CreateEntity();
  // The ASSERT macros return without a value, so a helper that returns an entity has to use
  // EXPECT.
  EXPECT_TRUE(world.AddComponent(e, ecs::Prefab{}));
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform{}));
  EXPECT_TRUE(world.AddComponent(e, T{}));
  return e;
}

// A holder on the origin; its systems and the player come from the run.
template <class THolder>
void AddHolder(ecs::World& world, const THolder& holder) {
  const ecs::Entity e = world.CreateEntity();
  ASSERT_TRUE(world.AddComponent(e, ecs::LocalTransform{}));
  ASSERT_TRUE(world.AddComponent(e, holder));
}

TEST(WeaponSoundsTest, AVolleyOfThreeBoomerangsSoundsOnceAtItsLastThrow) {
  FeedbackRun run;
  run.world.AddSystem<BananaBoomerangHolderSystem>().SetEnabled(true);
  BananaBoomerangHolderProperties banana;
  banana.bananaPrefab = Template<BananaBoomerangProperties>(run.world);
  banana.CopyRow(BananaSkillData{5.0f, 3, 6.0f});
  AddHolder(run.world, banana);
  run.Step(1.0f / 60.0f);
  EXPECT_EQ(run.SoundsOf("boomerang"), 0) << "not at the first throw";
  // With the update above this makes sixty, one second in total. The sound count goes from 0 to 1
  // in that time, so the throws before the last were silent.
  for (int frame = 1; frame < 60; ++frame) run.Step(1.0f / 60.0f);
  EXPECT_EQ(run.SoundsOf("boomerang"), 1);
  // The projectile count back at zero shows that the volley has ended and the sound was not cut
  // short midway.
  EXPECT_EQ(run.world.Query<BananaBoomerangHolderProperties>().Singleton<BananaBoomerangHolderProperties>().countProjectile,
            0);
}

TEST(WeaponSoundsTest, AFanOfKunaiSoundsOnce) {
  FeedbackRun run;
  run.world.AddSystem<LeafKunaiHolderSystem>().SetEnabled(true);
  LeafKunaiHolderProperties leaf;
  leaf.leafPrefab = Template<LeafKunaiProperties>(run.world);
  leaf.CopyRow(LeafSkillData{4.0f, 5, 1});
  AddHolder(run.world, leaf);
  // The fans come at updates 1 and 62, and another 61 updates on would be 123, so 70 updates cover
  // exactly two. Two sounds therefore mean one per fan.
  for (int frame = 0; frame < 70; ++frame) run.Step(1.0f / 60.0f);
  EXPECT_EQ(run.SoundsOf("kunai"), 2) << "fans at the first update and 61 updates later";
}

}  // namespace
