/*
 * Builds the entities that knife-ring tests run on and the world that holds them. AddHolder
 * creates its own blade and slash templates, stores them in the holder and copies in one row of
 * the level table, while AddRestingBlade bypasses the templates and parents a finished blade to a
 * given holder. KniveWorld registers its systems first and then bakes the player and adds the
 * holder, so both exist before the first frame. Blades made through the begin-simulation command
 * buffer appear at its playback, which PlayBackBeginSimulation can force between frames. Tests
 * then read a ring through the holder's child list.
 */
#pragma once
// Knife-ring parts made in code as the bakers would leave them, and a world with the player, the
// physics step and the two knife systems. Blades are kinematic trigger boxes on layer 2 that meet
// layer 1; with no enemy in this world they meet nothing.
#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Scripts/Components/Aspects/KniveHolderAspect.h"
#include "Gameplay/Scripts/Components/KniveHolderLevelData.h"
#include "Gameplay/Scripts/Components/KniveHolderProperties.h"
#include "Gameplay/Scripts/Components/KniveProperties.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "support/PlayerBuilder.h"
#include "Gameplay/Scripts/Systems/Skill/KniveHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/KniveSystem.h"
#include "Gameplay/Scripts/Tags/FollowPlayerTag.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Tags.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsBodyKind.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsStepSystem.h"

// Marks copies of the upgrade-blade and slash templates.
struct UpgradeMark {};
struct SlashMark {};

// The filter works on bit masks and not on layer numbers: layer 2 is the value 4 and layer 1 the
// value 2.
inline constexpr uint32_t WEAPON_LAYER = 1u << 2;
inline constexpr uint32_t ENEMY_LAYER = 1u << 1;

// Blade templates and resting blades share this collider, so hand-placed blades meet enemies by
// the same filter as copied ones.
inline physics::PhysicsCollider BladeCollider() {
  physics::PhysicsCollider collider =
      physics::PhysicsCollider::Box(float2(0.2f, 0.45f), physics::ColliderResponse::RaiseTriggerEvents);
  collider.filter = physics::CollisionFilter{WEAPON_LAYER, ENEMY_LAYER, 0};
  return collider;
}

// The template has scale 0 at the centre, which is where a blade's easing outward begins. The two
// kinds of template differ only in UpgradeMark, so a test can tell from a copy which prefab the
// holder used.
inline ecs::Entity BladeTemplate(ecs::World& world, bool upgrade = false) {
  const ecs::Entity e = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(e, ecs::Prefab{}));
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform{float3(0.0f), math::IdentityRotation(), 0.0f}));
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalToWorld{}));
  KniveProperties knive;
  knive.isActive = true;
  EXPECT_TRUE(world.AddComponent(e, knive));
  EXPECT_TRUE(world.AddComponent(e, BladeCollider()));
  EXPECT_TRUE(world.AddComponent(e, physics::PhysicsBodyKind::Kinematic));
  if (upgrade) {
    EXPECT_TRUE(world.AddComponent(e, UpgradeMark{}));
  }
  return e;
}

inline ecs::Entity SlashTemplate(ecs::World& world) {
  const ecs::Entity e = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(e, ecs::Prefab{}));
  // The template's position is well away from the ring, so a copy that kept it would not pass for
  // one placed at a blade.
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform::FromPosition(float3(40.0f))));
  EXPECT_TRUE(world.AddComponent(e, SlashMark{}));
  return e;
}

// A holder at `level` with that row copied, as picks up to that level would leave it.
inline ecs::Entity AddHolder(ecs::World& world, const std::vector<KniveWeaponData>& rows, int32_t level = 0) {
  // `level` must be a valid index into `rows`, which must not be empty: neither access is checked.
  // With Rows(3, 2) and level 2 the holder gets damage 12, 3 blades and size 1.2.
  const ecs::Entity e = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform{}));
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalToWorld{}));
  KniveHolderProperties holder;
  holder.knivePrefab = BladeTemplate(world);
  holder.upgradeKnivePrefab = BladeTemplate(world, true);
  holder.slashEffect = SlashTemplate(world);
  holder.level = level;
  holder.CopyRow(rows[static_cast<size_t>(level)]);
  // The timer takes the first row's duration whatever the level is, so a table with differing
  // durations starts a higher level on the first row's time.
  holder.countTime = rows.front().duration;
  EXPECT_TRUE(world.AddComponent(e, holder));
  EXPECT_TRUE(world.AddComponent(e, FollowPlayerTag{}));
  // The table is copied into shared read-only storage, so the caller's vector may go away
  // afterwards.
  EXPECT_TRUE(world.AddComponent(e, KniveHolderLevelData{std::make_shared<const std::vector<KniveWeaponData>>(rows)}));
  return e;
}

// A blade already out at its slot (no easing left to do), on a holder without a holder system.
inline ecs::Entity AddRestingBlade(ecs::World& world, ecs::Entity holder, float3 slot, float damage,
                                   bool isActive = true) {
  const ecs::Entity e = world.CreateEntity();
  // Position, rotation and scale equal the slot, rotation and size given to KniveProperties below,
  // so easing leaves an active blade where it is. With `isActive` false the targets become the
  // centre and scale 0, and the blade would move if the job ran.
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform{slot, math::IdentityRotation(), 1.0f}));
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalToWorld{}));
  EXPECT_TRUE(world.AddComponent(e, KniveProperties{damage, 1.0f, slot, math::IdentityRotation(), isActive}));
  EXPECT_TRUE(world.AddComponent(e, BladeCollider()));
  EXPECT_TRUE(world.AddComponent(e, physics::PhysicsBodyKind::Kinematic));
  // Parenting makes the slot relative to the holder and puts the blade in the child list that
  // Blades() reads.
  EXPECT_TRUE(world.SetParent(e, holder));
  return e;
}

// Returns a copy, so a caller can keep it while blades are added or destroyed. A holder without a
// Child component gives an empty list.
inline std::vector<ecs::Entity> Blades(ecs::World& world, ecs::Entity holder) {
  const ecs::Child* child = world.TryGetComponent<ecs::Child>(holder);
  return child != nullptr ? child->children : std::vector<ecs::Entity>{};
}

inline void PlayBackBeginSimulation(ecs::World& world) {
  world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().Playback();
}

// Rows whose level l has l + 1 blades and the given phase lengths.
inline std::vector<KniveWeaponData> Rows(float duration, float cooldown, float damage = 10.0f) {
  // Each level adds 1 damage, one blade and 0.1 size. With the default damage, level 5 has damage
  // 15, 6 blades and size 1.5; both phase lengths stay the same throughout.
  std::vector<KniveWeaponData> rows;
  for (int32_t level = 0; level < 6; ++level) {
    const float step = static_cast<float>(level);
    rows.push_back(KniveWeaponData{damage + step, level + 1, 1.0f + 0.1f * step, duration, cooldown});
  }
  return rows;
}

class KniveWorld {
 public:
  static constexpr float PLAYER_DAMAGE = 1.5f;

  // By the time this body runs the member initialisers have created the world and registered the
  // systems. The holder is added after the player, whose damage is the multiplier for its blades.
  explicit KniveWorld(const std::vector<KniveWeaponData>& rows, int32_t level = 0) {
    PlayerAuthoring authoring = support::PlainPlayer();
    authoring.damage = PLAYER_DAMAGE;
    player = support::BakePlayer(world, authoring);
    holder = AddHolder(world, rows, level);
  }

  void Frame(float dt) { world.Update(dt); }
  KniveHolderProperties& Holder() { return world.GetComponent<KniveHolderProperties>(holder); }
  KniveProperties& Knive(ecs::Entity blade) { return world.GetComponent<KniveProperties>(blade); }
  // The leading :: reaches the free function, which this member's own name would otherwise hide.
  std::vector<ecs::Entity> Blades() { return ::Blades(world, holder); }

  // Must stay declared above the system references: members are initialised in declaration order,
  // and each reference comes from a call on this world.
  ecs::World world{"knife test"};
  physics::PhysicsStepSystem& physicsStep = world.AddSystem<physics::PhysicsStepSystem>();
  KniveHolderSystem& holderSystem = world.AddSystem<KniveHolderSystem>();
  KniveSystem& kniveSystem = world.AddSystem<KniveSystem>();
  ecs::Entity player;
  ecs::Entity holder;
};
