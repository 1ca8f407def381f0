// The blast the tomato and the rocket share, through real trigger events and circle queries:
// every enemy within the radius once per blast, the effect at the radius, the projectile gone;
// and the rocket's fall from above its target.
#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Scripts/Components/CornRocketHolderProperties.h"
#include "Gameplay/Scripts/Components/CornRocketProperties.h"
#include "Gameplay/Scripts/Components/TomatoBombProperties.h"
#include "Gameplay/Scripts/Systems/Skill/CornRocketHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/CornRocketSystem.h"
#include "Gameplay/Scripts/Systems/Skill/TomatoBombSystem.h"
#include "Gameplay/Scripts/Tags/ExplosionTag.h"
#include "tests/game/Weapons/ArsenalWorld.h"

namespace {

constexpr float DAMAGE = 7.0f;
constexpr float RANGE = 1.5f;
constexpr float3 AT{4.0f, 0.0f, 0.0f};

class BlastTest : public testing::Test {
 protected:
  // A tomato with no speed or direction, so it stays where it is put. It touches an enemy of
  // radius 0.4 when their centres are less than 0.3 + 0.4 = 0.7 apart.
  ecs::Entity AddTomato(float3 position) {
    return AddTrigger(enemies.world, position,
                      TomatoBombProperties{DAMAGE, 3.0f, RANGE, 0.0f, effectTemplate, float3(0.0f)}, 0.3f);
  }
  // Counts from the default health of AddStillEnemy, so it is only right for enemies added without
  // a health argument.
  float Lost(ecs::Entity enemy) { return 1000.0f - enemies.Unit(enemy).health; }

  EnemyWorld enemies;
  // Must stay declared after the enemy world, since its initialiser creates the template in that
  // world.
  ecs::Entity effectTemplate = AddTemplate<EffectMark>(enemies.world);
};

TEST_F(BlastTest, EveryEnemyWithinTheRadiusTakesTheDamageOncePerBlastWithItsOwnNumberAndAKnockBack) {
  // Enemies are circles of radius 0.4: one counts while its circle reaches into the blast.
  const struct {
    // The blast reaches centres up to 1.5 + 0.4 = 1.9 away, so 1.8 is hit and 2.1 is not. Only the
    // enemy at offset zero is within the 0.7 that touches the tomato itself, which keeps this to
    // one trigger event and one blast.
    float3 offset;
    bool hit;
  } placed[] = {{{0.0f, 0.0f, 0.0f}, true},  {{1.2f, 0.0f, 0.0f}, true},  {{0.0f, -1.8f, 0.0f}, true},
                {{0.0f, 2.1f, 0.0f}, false}, {{-2.5f, 0.0f, 0.0f}, false}};
  AddSwitchedOn<TomatoBombSystem>(enemies.world);
  std::vector<ecs::Entity> placedEnemies;
  for (const auto& p : placed) placedEnemies.push_back(AddStillEnemy(enemies, AT + p.offset));
  const ecs::Entity tomato = AddTomato(AT);
  enemies.Frame();

  for (size_t i = 0; i < placedEnemies.size(); ++i) {
    SCOPED_TRACE(i);
    const UnitProperties& unit = enemies.Unit(placedEnemies[i]);
    EXPECT_EQ(Lost(placedEnemies[i]), placed[i].hit ? DAMAGE : 0.0f);
    EXPECT_EQ(unit.isKnockback, placed[i].hit);
    if (placed[i].hit) {
      EXPECT_EQ(unit.damageTakePos, enemies.Transform(placedEnemies[i]).position);
    }
    EXPECT_TRUE(unit.damageSource.IsEmpty()) << "the blast ignores the damage window";
  }
  EXPECT_FALSE(enemies.world.Exists(tomato));
  const std::vector<ecs::Entity> effects = All<EffectMark>(enemies.world);
  // The effect template carries the same mark, but its Prefab tag keeps it out of the query, so
  // the count is of spawned copies alone.
  ASSERT_EQ(effects.size(), 1u);
  const auto& effect = enemies.world.GetComponent<ecs::LocalTransform>(effects[0]);
  EXPECT_NEAR(effect.position.x, AT.x, 1e-3f);
  EXPECT_EQ(effect.scale, RANGE);
  EXPECT_TRUE(enemies.world.HasComponent<ExplosionTag>(effects[0]));
}

// Each enemy is 0.5 from the tomato, inside the 0.7 contact distance, and the two are 1.0 apart,
// so their own circles of radius 0.4 do not push each other. Each contact sets off a blast that
// reaches both enemies: 2 x 7 = 14 damage apiece and two effects, while the tomato is destroyed
// once.
TEST_F(BlastTest, ATomatoTouchingTwoEnemiesInOneStepBurstsTwiceAndGoesOnce) {
  AddSwitchedOn<TomatoBombSystem>(enemies.world);
  const ecs::Entity left = AddStillEnemy(enemies, AT + float3(-0.5f, 0.0f, 0.0f));
  const ecs::Entity right = AddStillEnemy(enemies, AT + float3(0.5f, 0.0f, 0.0f));
  AddTomato(AT);
  enemies.Frame();
  EXPECT_EQ(Lost(left), 2.0f * DAMAGE);
  EXPECT_EQ(Lost(right), 2.0f * DAMAGE);
  EXPECT_EQ(All<EffectMark>(enemies.world).size(), 2u);
  EXPECT_TRUE(All<TomatoBombProperties>(enemies.world).empty());
}

TEST_F(BlastTest, ATomatoThatTouchesNothingIsGoneAfterThreeSecondsWithoutABlast) {
  AddSwitchedOn<TomatoBombSystem>(enemies.world);
  const ecs::Entity tomato = AddTomato(AT);
  enemies.world.GetComponent<TomatoBombProperties>(tomato).speed = 5.0f;
  enemies.world.GetComponent<TomatoBombProperties>(tomato).direction = float3(0.0f, 1.0f, 0.0f);
  int frames = 0;
  // The cap of 400 frames ends the loop if the tomato is never removed; the count check below then
  // fails instead of the test hanging.
  while (enemies.world.Exists(tomato) && frames < 400) {
    enemies.Frame();
    ++frames;
  }
  EXPECT_NEAR(frames, 181, 1);  // 180 frames of flight, then the one that finds its time spent
  EXPECT_TRUE(All<EffectMark>(enemies.world).empty());
}

TEST_F(BlastTest, ARocketFallsFromAboveAndRightOfItsTargetAndBurstsThereAboutASecondLater) {
  AddSwitchedOn<CornRocketHolderSystem>(enemies.world);
  AddSwitchedOn<CornRocketSystem>(enemies.world);
  const ecs::Entity holder = enemies.world.CreateEntity();
  ASSERT_TRUE(enemies.world.AddComponent(holder, ecs::LocalTransform{}));
  CornRocketHolderProperties corn;
  corn.cornPrefab = AddTemplate<CornRocketProperties>(enemies.world);
  corn.explosionEffect = effectTemplate;
  corn.CopyRow(CornSkillData{TomatoSkillData{DAMAGE, 1, RANGE}});
  ASSERT_TRUE(enemies.world.AddComponent(holder, corn));
  const ecs::Entity target = AddStillEnemy(enemies, AT);
  // Half way along the rocket's path, which starts at an offset of (9, 25). It is over 13 units
  // from the target, far outside the blast, so it could lose health only to the rocket passing
  // through it.
  const ecs::Entity passedOver = AddStillEnemy(enemies, AT + float3(4.5f, 12.5f, 0.0f));

  enemies.Frame();  // the shot
  enemies.Frame();  // the rocket appears and starts to fall
  const std::vector<ecs::Entity> rockets = All<CornRocketProperties>(enemies.world);
  // The rocket template carries the same component and is skipped as a prefab.
  ASSERT_EQ(rockets.size(), 1u);
  const CornRocketProperties rocket = enemies.world.GetComponent<CornRocketProperties>(rockets[0]);
  EXPECT_EQ(rocket.target, AT);
  EXPECT_EQ(rocket.damage, DAMAGE);
  // The angle is 160 degrees. It turns straight up, (0, 1), into about (-0.34, -0.94), which is
  // the direction of the fall from (9, 25) to the target.
  EXPECT_EQ(enemies.world.GetComponent<ecs::LocalTransform>(rockets[0]).rotation, math::RotateZ(2.7925267f));
  const float3 start = AT + float3(9.0f, 25.0f, 0.0f);
  // The rocket has already moved for one frame, so it may be up to 25 / 60, about 0.42 units, from
  // its starting point.
  EXPECT_LT(glm::length(enemies.Transform(rockets[0]).position - start), 25.0f / 60.0f + 1e-4f);

  // Starts at 1 because the second frame above was already the first frame of flight.
  int frames = 1;
  while (enemies.world.Exists(rockets[0]) && frames < 200) {
    enemies.Frame();
    ++frames;
  }
  // sqrt(706) units at 25 a second, bursting within 0.2 of the point: the 64th frame of flight.
  EXPECT_EQ(frames, 64);
  EXPECT_EQ(Lost(target), DAMAGE);
  EXPECT_EQ(Lost(passedOver), 0.0f) << "rockets touch nothing on the way";
  const std::vector<ecs::Entity> effects = All<EffectMark>(enemies.world);
  ASSERT_EQ(effects.size(), 1u);
  // The effect appears where the rocket burst, which may be up to 0.2 short of the target point.
  EXPECT_LE(glm::length(enemies.world.GetComponent<ecs::LocalTransform>(effects[0]).position - AT), 0.2f);
}

}  // namespace
