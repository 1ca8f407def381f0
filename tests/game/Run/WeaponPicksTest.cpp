// The level-up operations on the first chapter as it ships: first picks, level-ups up to each
// weapon's top, the knife ring's and force field's own steps, the player's stats and the level-up
// effect, in a world made from the game's own registrations.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "Gameplay/Scripts/Components/KniveProperties.h"
#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "Gameplay/Scripts/Systems/Skill/KniveHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/WeaponPicks.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/SystemRegistry.h"
#include "tests/game/Run/ShippedWorld.h"

namespace {

// Every test starts in a world of its own. The helpers look things up through `world` at the
// moment of the call, so they stay right after a second NewRun() within one test. References and
// aspects taken earlier belong to the world before it and have to be fetched again.
class WeaponPicksTest : public ShippedWorld {
 protected:
  void SetUp() override {
    ShippedWorld::SetUp();
    NewRun();
  }
  // Also called once per row by the table tests, so that weapon levels, raised stats and effects
  // of one row cannot leak into the next.
  void NewRun() {
    world = ecs::SystemRegistry::Instance().CreateWorld("Default World");
    ecs::SceneLoader::LoadScene(*world, "Scenes/Chapter0");
    world->Update(0.0f);  // the systems start; run control's first update
  }

  GameControlSystem& Control() { return world->GetExistingSystem<GameControlSystem>(); }
  // Level-up effects alive: what rides on the game-control entity.
  size_t Effects() {
    const ecs::Entity gameControl = world->Query<GameControlProperties>().SingletonEntity();
    const auto* child = world->TryGetComponent<ecs::Child>(gameControl);
    // Counts every child of the entity, whatever it is. The expected numbers hold only while
    // nothing but level-up effects is parented there. An entity without a Child component counts
    // as zero.
    return child != nullptr ? child->children.size() : 0;
  }
  // A paused frame: the begin-simulation buffer plays back, nothing moves.
  void PausedFrame() { world->Update(0.0f); }
  // The aspect comes back by value but points at the components, so a write such as
  // Player().transform->position = x reaches the world.
  PlayerAspect Player() { return PlayerAspect::Find(*world); }
};

// The weapon's level and whether its component holds that level's row.
struct Held {
  // Stays at -1 when the weapon is not held, because 0 is already a real level: the one a first
  // pick gives.
  int32_t level = -1;
  bool rowCopied = false;
};

// Checks the row without naming its fields: it copies the component, writes the expected row over
// the copy and compares the two. If the component already held that row, CopyRow changes nothing
// and they are equal. Fields that are not part of a row come from the component itself and so
// cannot cause a mismatch.
template <class TWeapon>
Held HeldWeapon(ecs::World& world) {
  using Properties = typename TWeapon::Properties;
  const auto query = world.Query<Properties>();
  // Must come before SingletonEntity(), which needs an entity to return. The result is then level
  // -1 with rowCopied false, which fails both checks in the table test.
  if (query.IsEmpty()) return {};
  const ecs::Entity e = query.SingletonEntity();
  const Properties& properties = world.GetComponent<Properties>(e);
  const auto& rows = *world.GetComponent<typename TWeapon::LevelData>(e).skillData;
  Properties expected = properties;
  // The knife ring's upgrade swap takes it one level past its last row.
  expected.CopyRow(rows[std::min(static_cast<size_t>(properties.level), rows.size() - 1)]);
  return Held{properties.level, expected == properties};
}

// The weapon types differ, so a row carries a pointer to the pick method and one to the matching
// HeldWeapon instance, and a single loop can drive them all. The two must name the same weapon.
struct PickCase {
  const char* weapon;
  void (GameControlSystem::*pick)();
  Held (*held)(ecs::World&);
  int picks;
  // For a weapon that is not held at the start, the first pick gives level 0, so n picks give n -
  // 1 up to the top: three tomato picks end at 2, seven at 4.
  int32_t level;
  // Counts the picks that had something to raise, not the calls: seven tomato picks reach the top
  // with the fifth, and the last two add no effect. The frames between are paused, so earlier
  // effects are still there to be counted.
  size_t effects;
  // All picks before the buffer plays back: the later ones act on the copy the first is making.
  bool inOneFrame = false;
};

// The level, the copied row and the effect count are checked together, since a pick past the top
// must leave all three alone.
TEST_F(WeaponPicksTest, PicksRaiseEachWeaponOneLevelToItsTopAndShowTheEffectEachTime) {
  using namespace weapon_picks;
  const PickCase cases[] = {
      {"tomato, first pick", &GameControlSystem::UpdateTomato, &HeldWeapon<Tomato>, 1, 0, 1},
      {"tomato, three picks", &GameControlSystem::UpdateTomato, &HeldWeapon<Tomato>, 3, 2, 3},
      {"tomato at its top", &GameControlSystem::UpdateTomato, &HeldWeapon<Tomato>, 5, 4, 5},
      {"tomato past its top", &GameControlSystem::UpdateTomato, &HeldWeapon<Tomato>, 7, 4, 5},
      {"banana past its top", &GameControlSystem::UpdateBanana, &HeldWeapon<Banana>, 6, 4, 5},
      {"kunai past its top", &GameControlSystem::UpdateLeaf, &HeldWeapon<Leaf>, 6, 4, 5},
      {"field past its top", &GameControlSystem::UpdateForce, &HeldWeapon<Force>, 6, 4, 5},
      {"corn, two picks", &GameControlSystem::UpdateCorn, &HeldWeapon<Corn>, 2, 1, 2},
      {"corn past its top", &GameControlSystem::UpdateCorn, &HeldWeapon<Corn>, 6, 4, 5},
      // The knife ring is held from the start: every pick is a level-up. At the top its holder
      // swaps in the upgrade blades in the next frame, which takes it to level 6.
      {"knife, one pick", &GameControlSystem::UpdateKinve, &HeldWeapon<Knive>, 1, 1, 1},
      {"knife at its top", &GameControlSystem::UpdateKinve, &HeldWeapon<Knive>, 5, 6, 5},
      {"knife past its top", &GameControlSystem::UpdateKinve, &HeldWeapon<Knive>, 6, 6, 5},
      {"tomato, two picks in a frame", &GameControlSystem::UpdateTomato, &HeldWeapon<Tomato>, 2, 1, 2, true},
      {"banana, three picks in a frame", &GameControlSystem::UpdateBanana, &HeldWeapon<Banana>, 3, 2, 3, true},
      {"kunai past its top in a frame", &GameControlSystem::UpdateLeaf, &HeldWeapon<Leaf>, 7, 4, 5, true},
      {"corn, two picks in a frame", &GameControlSystem::UpdateCorn, &HeldWeapon<Corn>, 2, 1, 2, true},
      {"field, two picks in a frame", &GameControlSystem::UpdateForce, &HeldWeapon<Force>, 2, 1, 2, true},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.weapon);
    NewRun();
    for (int i = 0; i < c.picks; ++i) {
      (Control().*c.pick)();
      if (!c.inOneFrame) PausedFrame();  // the skill choice picks once per paused level-up
    }
    // One playback has to carry out all the picks of the frame, including the creation of the
    // weapon and the levels added to it before it existed in the world.
    if (c.inOneFrame) PausedFrame();
    const Held held = c.held(*world);
    EXPECT_EQ(held.level, c.level);
    EXPECT_TRUE(held.rowCopied);
    EXPECT_EQ(Effects(), c.effects);
    // The function pointer doubles as the weapon's identity and singles out the field row. Two
    // picks before the playback must end with the scale of level 1, although a first pick on its
    // own leaves the scale at 1.
    if (c.inOneFrame && c.held == &HeldWeapon<Force>) {
      const auto field = HolderAspect<ForceFieldProperties>::Find(*world);
      EXPECT_EQ(field.transform->scale, field.properties->size) << "the size of its level, as a later pick sets";
    }
  }
}

// A pick works in two steps: the systems are switched on inside the call, while the holder entity
// exists only after the buffer has played back. The checks on either side of PausedFrame() fix
// that order.
TEST_F(WeaponPicksTest, AFirstPickCreatesTheWeaponAtTheNextPausedFrameAndSwitchesItsSystemsOn) {
  // A position away from the origin, so that a holder left at a default position would fail the
  // check below.
  const float3 playerAt(3.0f, -2.0f, 0.0f);
  Player().transform->position = playerAt;
  auto& holderSystem = world->GetExistingSystem<TomatoBombHolderSystem>();
  auto& tomatoSystem = world->GetExistingSystem<TomatoBombSystem>();
  EXPECT_FALSE(holderSystem.Enabled());
  EXPECT_FALSE(tomatoSystem.Enabled());
  // The corn system serves as the control: it must be off both before and after the tomato pick,
  // which shows that a pick wakes only its own weapon's systems.
  EXPECT_FALSE(world->GetExistingSystem<CornRocketSystem>().Enabled());

  Control().UpdateTomato();
  EXPECT_TRUE(holderSystem.Enabled());
  EXPECT_TRUE(tomatoSystem.Enabled());
  EXPECT_FALSE(world->GetExistingSystem<CornRocketSystem>().Enabled());
  EXPECT_TRUE(world->Query<TomatoBombHolderProperties>().IsEmpty());
  PausedFrame();
  const auto holder = HolderAspect<TomatoBombHolderProperties>::Find(*world);
  EXPECT_EQ(holder.transform->position, playerAt);
  EXPECT_EQ(holder.transform->scale, 1.0f);
  EXPECT_EQ(holder.properties->level, 0);
  EXPECT_EQ(Effects(), 1u);
}

TEST_F(WeaponPicksTest, TheFieldKeepsItsTemplatesScaleUntilItsFirstLevelUpSetsTheRowsSize) {
  Control().UpdateForce();
  PausedFrame();
  const auto field = HolderAspect<ForceFieldProperties>::Find(*world);
  EXPECT_EQ(field.transform->scale, 1.0f);
  // A turn that is not the identity, so that a level-up which replaced the whole transform,
  // instead of its scale alone, would be caught.
  field.transform->rotation = math::RotateZ(0.5f);
  // Copied by value. A reference would follow the component and make the later comparison pass
  // whatever happened.
  const float3 at = field.transform->position;
  Control().UpdateForce();
  EXPECT_EQ(field.transform->scale, 1.0f) << "the scale waits for the buffer";
  PausedFrame();
  const auto& rows = *world->GetComponent<ForceFieldLevelData>(field.Entity).skillData;
  // The second pick takes the field from level 0 to level 1, hence the row at index 1.
  EXPECT_EQ(field.transform->scale, rows[1].size);
  EXPECT_EQ(field.transform->position, at);
  EXPECT_EQ(field.transform->rotation, math::RotateZ(0.5f));
}

// Returns a copy of the child list, so a caller can keep it over later frames, as the swap check
// does. It does not follow changes: after a pick the list is fetched again. A ring without
// children gives an empty list.
std::vector<ecs::Entity> Blades(ecs::World& world) {
  const ecs::Entity holder = world.Query<KniveHolderProperties>().SingletonEntity();
  const auto* child = world.TryGetComponent<ecs::Child>(holder);
  return child != nullptr ? child->children : std::vector<ecs::Entity>{};
}

TEST_F(WeaponPicksTest, KnifePicksAndDamagePicksLayTheBladesOutAgainWithThePlayersDamage) {
  for (int frame = 0; frame < 10; ++frame) world->Update(1.0f / 60.0f);  // the ring grows its blades
  const auto holder = HolderAspect<KniveHolderProperties>::Find(*world);
  ASSERT_EQ(Blades(*world).size(), 2u);

  // The stat grows by the argument taken as a percentage: 1 + 10 / 100 = 1.1. Each blade must then
  // carry the holder's damage times 1.1 after the next playback, without any knife pick.
  Control().UpdateDamage(10.0f);
  EXPECT_FLOAT_EQ(Player().player->damage, 1.1f);
  PausedFrame();
  for (const ecs::Entity blade : Blades(*world)) {
    EXPECT_FLOAT_EQ(world->GetComponent<KniveProperties>(blade).damage, holder.properties->damage * 1.1f);
    EXPECT_EQ(world->GetComponent<KniveProperties>(blade).isActive, !holder.properties->isCooldown);
  }

  Control().UpdateKinve();
  PausedFrame();
  EXPECT_EQ(holder.properties->level, 1);
  for (const ecs::Entity blade : Blades(*world)) {
    EXPECT_FLOAT_EQ(world->GetComponent<KniveProperties>(blade).damage, holder.properties->damage * 1.1f);
  }

  // The pick to the top copies the last row and leaves the blades to the upgrade swap, which the
  // holder makes in the very next frame.
  for (int i = 0; i < 3; ++i) Control().UpdateKinve();
  for (int frame = 0; frame < 10; ++frame) PausedFrame();  // the ring grows to its six blades, one a frame
  const std::vector<ecs::Entity> before = Blades(*world);
  std::vector<float> damages;
  // The damages are noted before the last pick. That pick raises the holder's row at once, so
  // blades laid out again would show a new value here.
  for (const ecs::Entity blade : before) damages.push_back(world->GetComponent<KniveProperties>(blade).damage);
  Control().UpdateKinve();
  EXPECT_EQ(holder.properties->level, KniveHolderProperties::SWAP_LEVEL);
  PausedFrame();
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(world->GetComponent<KniveProperties>(before[i]).damage, damages[i]) << "not laid out again";
  }
  EXPECT_EQ(holder.properties->level, KniveHolderProperties::UPGRADED_LEVEL);
  // Taken after the swap, as the baseline for a pick on a ring that is already upgraded: it must
  // change neither the level nor the number of effects.
  const size_t effects = Effects();
  Control().UpdateKinve();
  EXPECT_EQ(holder.properties->level, KniveHolderProperties::UPGRADED_LEVEL);
  PausedFrame();
  EXPECT_EQ(Effects(), effects);
}

struct StatCase {
  const char* name;
  std::function<void(GameControlSystem&)> pick;
  std::function<float(PlayerAspect&)> stat;
  // What one pick adds to the stat, which is not the argument of the pick: 10 for speed adds 0.5,
  // 50 for the magnet adds 1.
  float change;
};

TEST_F(WeaponPicksTest, EachStatPickChangesItsOneStatByItsRule) {
  const StatCase cases[] = {
      {"damage", [](GameControlSystem& s) { s.UpdateDamage(10.0f); }, [](PlayerAspect& p) { return p.player->damage; }, 0.1f},
      {"armour", [](GameControlSystem& s) { s.UpdateArmor(10.0f); }, [](PlayerAspect& p) { return p.unit->armor; }, 10.0f},
      {"regeneration", [](GameControlSystem& s) { s.UpdateHealthRegen(2.0f); },
       [](PlayerAspect& p) { return p.unit->healthRegen; }, 2.0f},
      {"experience", [](GameControlSystem& s) { s.UpdateExpGain(8.0f); }, [](PlayerAspect& p) { return p.player->xpGain; }, 0.08f},
      {"speed", [](GameControlSystem& s) { s.UpdateMovementSpeed(10.0f); },
       [](PlayerAspect& p) { return p.unit->movementSpeed; }, 0.5f},
      {"magnet", [](GameControlSystem& s) { s.UpdateMagnet(50.0f); }, [](PlayerAspect& p) { return p.player->magnet; }, 1.0f},
  };
  for (const StatCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun();
    PlayerAspect player = Player();
    // Copies, not references: `player` points at the live components, so only a copy still has the
    // old values after the picks.
    const PlayerProperties playerBefore = *player.player;
    const UnitProperties unitBefore = *player.unit;
    const float before = c.stat(player);
    c.pick(Control());
    EXPECT_FLOAT_EQ(c.stat(player), before + c.change);
    // Nothing else of the player moves.
    c.pick(Control());
    // The second pick must add the same amount as the first. Speed goes up by 0.5 and then by 0.5
    // again; a rule that compounded on the raised value would overshoot.
    EXPECT_FLOAT_EQ(c.stat(player), before + 2.0f * c.change);
    // Each comparison adds 0 or 1, so the sum is the number of fields that moved. Health is among
    // them to show that neither armour nor regeneration heals by itself.
    int changed = 0;
    changed += player.player->damage != playerBefore.damage;
    changed += player.player->magnet != playerBefore.magnet;
    changed += player.player->xpGain != playerBefore.xpGain;
    changed += player.unit->armor != unitBefore.armor;
    changed += player.unit->healthRegen != unitBefore.healthRegen;
    changed += player.unit->movementSpeed != unitBefore.movementSpeed;
    changed += player.unit->health != unitBefore.health;
    EXPECT_EQ(changed, 1);
    PausedFrame();
    EXPECT_EQ(Effects(), 2u);
  }
}

TEST_F(WeaponPicksTest, HealAddsAQuarterOfTheMaximumAndStopsThere) {
  UnitProperties& unit = *Player().unit;
  const float max = unit.maxHealth;
  // With a maximum of 100, for example, 10 becomes 35, while 80 would become 105 and is held at
  // 100. The middle row reaches the limit only if a quarter of the maximum is more than 20.
  const struct {
    float health;
    float expected;
  } cases[] = {{10.0f, 10.0f + max / 4.0f}, {max - 20.0f, max}, {max, max}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.health);
    unit.health = c.health;
    Control().Heal();
    EXPECT_EQ(unit.health, c.expected);
  }
  PausedFrame();
  EXPECT_EQ(Effects(), 3u) << "a heal at full health still shows the effect";
}

TEST_F(WeaponPicksTest, TheLevelUpEffectRidesOnTheGameControlAndGoesAwayAfterItsAnimation) {
  Control().UpdateArmor(10.0f);
  PausedFrame();
  const ecs::Entity gameControl = world->Query<GameControlProperties>().SingletonEntity();
  const auto effects = world->Query<ecs::Parent, AnimationFBFProperties>().ToEntities();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(world->GetComponent<ecs::Parent>(effects[0]).value, gameControl);
  const auto& at = world->GetComponent<ecs::LocalTransform>(effects[0]);
  EXPECT_EQ(at.position, float3(0.0f));
  EXPECT_EQ(at.scale, 2.0f);
  for (int i = 0; i < 10; ++i) PausedFrame();
  EXPECT_TRUE(world->Exists(effects[0])) << "paused, the effect stands";
  // 120 frames of 1/60 s are two seconds of game time, enough for the animation to finish. The
  // entity kept from before is then asked for by its handle.
  for (int frame = 0; frame < 120; ++frame) world->Update(1.0f / 60.0f);
  EXPECT_FALSE(world->Exists(effects[0]));
}

}  // namespace
