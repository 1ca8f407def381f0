// Blades cutting enemies through real trigger events: the damage window, the phase gate, the
// knock-back the enemy's own update consumes, the hit flash and the slash effect.
#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Scripts/Systems/Skill/HitFlash.h"
#include "tests/game/Enemies/EnemyWorld.h"
#include "tests/game/Weapons/KniveWorld.h"

namespace {

constexpr float3 SLOT{1.0f, 0.0f, 0.0f};

class KniveHitTest : public testing::Test {
 protected:
  // Runs after the members below are initialised, so the enemy world and the holder already exist
  // when the system is added.
  KniveHitTest() { enemies.world.AddSystem<KniveSystem>(); }

  // A still enemy on the blade slot; heavy unless asked, so knock-backs leave it in place.
  ecs::Entity AddEnemy(float health, float inverseMass = 0.001f, float movementSpeed = 0.0f) {
    EnemySpec spec;
    spec.position = SLOT;
    spec.maxHealth = health;
    spec.movementSpeed = movementSpeed;
    spec.collider = true;
    const ecs::Entity e = enemies.AddEnemy(spec);
    // With an inverse mass of 0.001 a knock-back impulse of 3 adds only 0.003 units a second, so
    // the enemy stays in contact with the blade.
    enemies.world.GetComponent<physics::PhysicsMass>(e).inverseMass = inverseMass;
    return e;
  }
  std::vector<ecs::Entity> Slashes() { return enemies.world.Query<SlashMark>().ToEntities(); }

  EnemyWorld enemies;
  // Declared after the enemy world that it is created in. The out phase of 100 seconds is far
  // longer than any test here.
  ecs::Entity holder = AddHolder(enemies.world, Rows(100.0f, 1.0f));
};

struct WindowCase {
  int blades;
  int frames;
  float expectedHits;
};

// Each blade does 1 damage, so lost health equals the number of cuts. The window is kept per
// blade: two blades over four windows give 8. The cases of 31 and 32 frames pin the step on which
// the second window opens.
TEST_F(KniveHitTest, EachBladeRestingInAnEnemyCutsItOncePerDamageWindow) {
  // Windows open on fixed steps 1, 32, 63 and 94.
  const WindowCase cases[] = {{1, 120, 4.0f}, {2, 120, 8.0f}, {1, 31, 1.0f}, {1, 32, 2.0f}};
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.blades << " blades, " << c.frames << " frames");
    // A new world for each case, so that neither lost health nor open damage windows carry over
    // from the last one.
    EnemyWorld world;
    world.world.AddSystem<KniveSystem>();
    const ecs::Entity ring = AddHolder(world.world, Rows(100.0f, 1.0f));
    for (int i = 0; i < c.blades; ++i) {
      // Blades are set 0.1 apart, close enough for both to overlap the enemy.
      AddRestingBlade(world.world, ring, SLOT + float3(0.0f, 0.1f * static_cast<float>(i), 0.0f), 1.0f);
    }
    EnemySpec spec;
    spec.position = SLOT;
    spec.maxHealth = 1000.0f;
    spec.movementSpeed = 0.0f;
    spec.collider = true;
    const ecs::Entity enemy = world.AddEnemy(spec);
    world.world.GetComponent<physics::PhysicsMass>(enemy).inverseMass = 0.001f;
    world.Frames(c.frames);
    EXPECT_EQ(1000.0f - world.Unit(enemy).health, c.expectedHits);
  }
}

TEST_F(KniveHitTest, BladesThatAreInCutNothingEvenWhereTheyOverlap) {
  AddRestingBlade(enemies.world, holder, SLOT, 5.0f, false);
  const ecs::Entity enemy = AddEnemy(100.0f);
  enemies.Frames(40);
  EXPECT_EQ(enemies.Unit(enemy).health, 100.0f);
  EXPECT_EQ(enemies.Unit(enemy).damageTake, 0);
  // Slash effects wait in the command buffer, so without this playback the list would be empty
  // even if a cut had been made.
  PlayBackBeginSimulation(enemies.world);
  EXPECT_TRUE(Slashes().empty());
}

TEST_F(KniveHitTest, ACutWritesTheUnitAtOnceAndItsFlashAndSlashAtTheNextFramesStart) {
  const ecs::Entity blade = AddRestingBlade(enemies.world, holder, SLOT, 7.9f);
  const ecs::Entity enemy = AddEnemy(100.0f);
  AnimationFBFProperties& animation = enemies.Animation(enemy);
  // The animation is put in mid-play with a temporary change pending, so that each field the flash
  // resets has a visibly different value before it.
  animation.animNo = 1;
  animation.countFrame = 2;
  animation.countTime = 0.05f;
  animation.ChangeAnimationTemp("Attack", 0.5f);
  // A copy, because the reference would show whatever the frame changes.
  const AnimationFBFProperties before = animation;
  enemies.Frame();

  const UnitProperties& unit = enemies.Unit(enemy);
  EXPECT_FLOAT_EQ(unit.health, 100.0f - 7.9f);
  // The number to show is whole, 7.9 cut down to 7, while health loses the full 7.9.
  EXPECT_EQ(unit.damageTake, 7);
  EXPECT_EQ(unit.damageTakePos, enemies.Transform(enemy).position);
  EXPECT_TRUE(unit.isKnockback);
  EXPECT_EQ(unit.knockbackForce, 3.0f);
  EXPECT_EQ(unit.knockbackTime, 0.1f);
  ASSERT_EQ(unit.damageSource.Size(), 1);
  // The blade's entity index is the key that stops this same blade from cutting again within the
  // window.
  EXPECT_EQ(unit.damageSource[0], static_cast<int32_t>(blade.index));
  EXPECT_EQ(enemies.Animation(enemy).animName, before.animName);  // the flash waits in the buffer
  EXPECT_TRUE(Slashes().empty());

  // Plays back what the next frame would do at its start, without running the enemy's own update,
  // which would consume the knock-back and move the animation on.
  PlayBackBeginSimulation(enemies.world);
  const AnimationFBFProperties& flash = enemies.Animation(enemy);
  EXPECT_EQ(flash.animNo, 0);
  EXPECT_EQ(flash.countTime, 0.0f);
  EXPECT_EQ(flash.countFrame, 0);
  EXPECT_FALSE(flash.isEffect);
  EXPECT_EQ(flash.animName, "TDamage");
  EXPECT_EQ(flash.isChange, AnimationFBFProperties::TEMP_REQUESTED);
  EXPECT_EQ(flash.countTimeTempAnim, 0.1f);
  EXPECT_TRUE(flash.isCompleteTempAnim);

  const std::vector<ecs::Entity> slashes = Slashes();
  ASSERT_EQ(slashes.size(), 1u);
  const auto& at = enemies.world.GetComponent<ecs::LocalTransform>(slashes[0]);
  EXPECT_EQ(at.position, enemies.Transform(enemy).position);
  EXPECT_EQ(at.scale, 1.0f);
  EXPECT_EQ(at.rotation, math::IdentityRotation());
}

// The cut of 10 exceeds the enemy's 4 health. The slash is recorded for any cut that lands, but
// the flash only for an enemy that survives it.
TEST_F(KniveHitTest, TheKillingCutShowsItsSlashButNoFlash) {
  AddRestingBlade(enemies.world, holder, SLOT, 10.0f);
  const ecs::Entity enemy = AddEnemy(4.0f);
  enemies.Frame();
  EXPECT_TRUE(enemies.Unit(enemy).IsDead());
  PlayBackBeginSimulation(enemies.world);
  EXPECT_NE(enemies.Animation(enemy).animName, HitFlash::ANIMATION);
  EXPECT_EQ(Slashes().size(), 1u);
}

TEST_F(KniveHitTest, AnEnemyAlreadyDeadIsNotCut) {
  AddRestingBlade(enemies.world, holder, SLOT, 10.0f);
  // The speed of 1 gives a death timer longer than the 30 frames, or half second, of this test, so
  // the dead enemy is still there to overlap the blade.
  const ecs::Entity enemy = AddEnemy(100.0f, 0.001f, 1.0f);
  enemies.Unit(enemy).health = 0.0f;  // dying: it waits out its speed as a death timer
  enemies.Frames(30);
  EXPECT_EQ(enemies.Unit(enemy).health, 0.0f);
  EXPECT_EQ(enemies.Unit(enemy).damageTake, 0);
  PlayBackBeginSimulation(enemies.world);
  EXPECT_TRUE(Slashes().empty());
}

TEST_F(KniveHitTest, TheKnockBackIsConsumedByTheEnemysNextUpdate) {
  AddRestingBlade(enemies.world, holder, SLOT, 1.0f);
  // An inverse mass of 1 makes the impulse of 3 a speed of 3, large enough to measure.
  const ecs::Entity enemy = AddEnemy(100.0f, 1.0f);
  enemies.Frame();
  ASSERT_TRUE(enemies.Unit(enemy).isKnockback);
  // The cut of the first frame only sets the flag and the force; the enemy's update in this second
  // frame turns them into velocity and clears the flag.
  enemies.Frame();
  EXPECT_FALSE(enemies.Unit(enemy).isKnockback);
  // One impulse of 3 away from the player, then no steering for 0.1 s.
  EXPECT_NEAR(enemies.Velocity(enemy).linear.x, 3.0f, 1e-4f);
  // The pause in steering is still whole on the frame that applies the impulse and first counts
  // down on the next one.
  EXPECT_EQ(enemies.Unit(enemy).knockbackTime, 0.1f);
  enemies.Frame();
  EXPECT_EQ(enemies.Unit(enemy).knockbackTime, 0.1f - EnemyWorld::STEP);
  EXPECT_NEAR(enemies.Velocity(enemy).linear.x, 3.0f, 1e-4f);
}

}  // namespace
