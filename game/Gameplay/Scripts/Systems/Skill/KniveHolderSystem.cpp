/*
 * Turns the ring, brings its blades up to the wanted number, switches them between out and in, and
 * finally replaces them with upgrades. Structural changes are queued, so a blade ordered now shows
 * up among the holder's children only after playback. The holder's fields change at once and carry
 * the state between updates.
 */
#include "Gameplay/Scripts/Systems/Skill/KniveHolderSystem.h"

#include <vector>

#include "Gameplay/Scripts/Components/Aspects/KniveAspect.h"
#include "Gameplay/Scripts/Components/Aspects/KniveHolderAspect.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/Query.h"

namespace {

float PlayerDamage(ecs::World& world) { return world.Query<PlayerProperties>().Singleton<PlayerProperties>().damage; }

// The blade starts at the holder's origin with scale 0; Cycle lays it out once it appears as a
// child.
void AddBlade(const KniveHolderAspect& holder, ecs::CommandBuffer& ecb) {
  const ecs::Entity blade = ecb.Instantiate(holder.properties->knivePrefab);
  ecb.SetParent(blade, holder.Entity);
  ecb.SetComponent(blade, ecs::LocalTransform{float3(0.0f), math::Quaternion(0.0f, 0.0f, 0.0f, 0.0f), 0.0f});
}

// Ending a cooldown turns the blades out and loads durationSpell; ending the out phase turns them
// in and loads cooldownSpell.
void SwitchPhase(KniveHolderProperties& holder, const std::vector<ecs::Entity>& blades, ecs::World& world) {
  const bool active = holder.isCooldown;
  for (const ecs::Entity e : blades) {
    KniveAspect blade{e, world.TryGetComponent<ecs::LocalTransform>(e), world.TryGetComponent<KniveProperties>(e)};
    // A child without a blade record is passed over.
    if (blade.knive != nullptr) blade.ChangeState(active);
  }
  holder.countTime = active ? holder.durationSpell : holder.cooldownSpell;
  holder.isCooldown = !active;
}

void Cycle(const KniveHolderAspect& holder, const std::vector<ecs::Entity>& blades, float dt, ecs::World& world,
           ecs::CommandBuffer& ecb) {
  KniveHolderProperties& properties = *holder.properties;
  const int32_t count = static_cast<int32_t>(blades.size());
  // kniveSort is the child count at the last layout: 2 against 3 children means a new blade has
  // arrived and the ring needs new spacing.
  const bool grew = properties.kniveSort < count;
  // The update that switches does not count down, and overshoot is dropped: 0.01 left with a dt of
  // 0.02 becomes -0.01, and the next update starts a full phase.
  if (properties.countTime <= 0.0f) {
    SwitchPhase(properties, blades, world);
  } else {
    properties.countTime -= dt;
  }
  if (grew) {
    holder.LayOut(blades, PlayerDamage(world), !properties.isCooldown, ecb);
    properties.kniveSort = count;
  }
}

void SwapForUpgrades(const KniveHolderAspect& holder, const std::vector<ecs::Entity>& blades, ecs::World& world,
                     ecs::CommandBuffer& ecb) {
  for (const ecs::Entity e : blades) ecb.DestroyEntity(e);
  std::vector<ecs::Entity> upgrades;
  // Counts by kniveNo and not by the old children, so blades not yet added are included.
  for (int32_t i = 0; i < holder.kniveNo(); ++i) {
    const ecs::Entity blade = ecb.Instantiate(holder.properties->upgradeKnivePrefab);
    ecb.SetParent(blade, holder.Entity);
    upgrades.push_back(blade);
  }
  holder.LayOut(upgrades, PlayerDamage(world), true, ecb);
  // Leaving the swap level at once keeps the next update from swapping again.
  holder.properties->level = KniveHolderProperties::UPGRADED_LEVEL;
}

}  // namespace

void KniveHolderSystem::OnCreate() { RequireForUpdate<KniveHolderProperties>(); }

void KniveHolderSystem::OnUpdate() {
  ecs::World& world = World();
  KniveHolderAspect holder = KniveHolderAspect::Find(world);
  ecs::CommandBuffer ecb = world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().CreateCommandBuffer();
  const float dt = DeltaTime();
  holder.Rotate(dt);

  const ecs::Child* child = world.TryGetComponent<ecs::Child>(holder.Entity);
  const std::vector<ecs::Entity> blades = child != nullptr ? child->children : std::vector<ecs::Entity>{};
  if (holder.level() < KniveHolderProperties::SWAP_LEVEL) {
    if (holder.kniveCount() < holder.kniveNo()) {
      // Counted when ordered, since the child list lags behind; otherwise the same missing blade
      // would be ordered again.
      holder.kniveCount(holder.kniveCount() + 1);
      AddBlade(holder, ecb);
    }
    if (child != nullptr) Cycle(holder, blades, dt, world, ecb);
  } else if (holder.level() == KniveHolderProperties::SWAP_LEVEL) {
    SwapForUpgrades(holder, blades, world, ecb);
  }
}
