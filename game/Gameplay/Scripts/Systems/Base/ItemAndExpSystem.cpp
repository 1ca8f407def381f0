/*
 * Turns waiting orbs and items into flights toward the player and pays them out on contact. Tags
 * carry the state: EXPTag and ItemTag mark what waits, EXPCollectTag and ItemCollectTag what
 * flies. Tag swaps and destructions go through one begin-simulation buffer, so something pulled in
 * on this update begins to move on a later one. Positions and the orb counter change at once.
 */
#include "Gameplay/Scripts/Systems/Base/ItemAndExpSystem.h"

#include <cmath>

#include "Gameplay/Scripts/Components/Aspects/GameControlAspect.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Tags/EXPCollectTag.h"
#include "Gameplay/Scripts/Tags/EXPTag.h"
#include "Gameplay/Scripts/Tags/HealTag.h"
#include "Gameplay/Scripts/Tags/ItemCollectTag.h"
#include "Gameplay/Scripts/Tags/ItemTag.h"
#include "Gameplay/Scripts/Tags/MagnetTag.h"
#include "Gameplay/Scripts/Tags/UncountedExpTag.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"

namespace {

// Puts `position` on `target` when it is at most `step` away, else moves it `step` toward it.
void MoveTowards(float3& position, float3 target, float step) {
  const float3 offset = target - position;
  const float distanceSq = glm::dot(offset, offset);
  // Zero distance is caught because the division below needs a length. A negative step is kept out
  // of the snap, since squaring would hide its sign; it moves the position away instead.
  if (distanceSq == 0.0f || (step >= 0.0f && distanceSq <= step * step)) {
    position = target;
    return;
  }
  position += offset / std::sqrt(distanceSq) * step;
}

bool Within(float3 a, float3 b, float distance) { return glm::distance(a, b) <= distance; }

// The zero vector marks the outward target as not chosen yet; MoveFlyingOrbs fills it in on the
// first move.
void StartFlight(ecs::CommandBuffer& ecb, ecs::Entity orb, float exp) {
  ecb.RemoveComponent<EXPTag>(orb);
  ecb.AddComponent(orb, EXPCollectTag{exp, false, float3(0.0f)});
}

}  // namespace

void ItemAndExpSystem::OnCreate() { RequireForUpdate<PlayerProperties, GameControlProperties>(); }

void ItemAndExpSystem::OnUpdate() {
  const PlayerAspect player = PlayerAspect::Find(World());
  const float3 playerPos = player.Position();
  ecs::CommandBuffer ecb = World().GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().CreateCommandBuffer();
  MoveFlyingOrbs(playerPos, ecb);
  PullOrbsInReach(playerPos, player.player->magnet, ecb);
  PullItemsInReach(playerPos, ecb);
  MoveFlyingItems(playerPos, ecb);
}

void ItemAndExpSystem::MoveFlyingOrbs(float3 playerPos, ecs::CommandBuffer& ecb) {
  ecs::World& world = World();
  const float dt = DeltaTime();
  CountExpInMap& counter = *GameControlAspect::Find(world).countExpInMap;
  const float xpGain = PlayerAspect::Find(world).player->xpGain;
  // The vector is a member and keeps the last update's amounts until cleared; without this they
  // would be paid again.
  _collectedExp.clear();
  world.Query<EXPCollectTag, ecs::LocalTransform>().ForEach(
      [&](ecs::Entity orb, EXPCollectTag& flight, ecs::LocalTransform& transform) {
        float3& position = transform.position;
        if (flight.isOut) {
          MoveTowards(position, playerPos, FLY_IN_SPEED * dt);
        } else {
          if (flight.outPos.x == 0.0f && flight.outPos.y == 0.0f) {
            // Straight away from the player: one standing at (0, 0) sends an orb at (2, 0) to x =
            // 2 + ORB_OUT_DISTANCE.
            flight.outPos = position + ORB_OUT_DISTANCE * math::SafeNormalize(position - playerPos);
          }
          MoveTowards(position, flight.outPos, ORB_OUT_SPEED * dt);
          if (Within(position, flight.outPos, REACH_DISTANCE)) flight.isOut = true;
        }
        // Checked on both legs, so an orb the player catches up with on its way out is collected
        // too.
        if (!Within(position, playerPos, REACH_DISTANCE)) return;
        _collectedExp.push_back(flight.exp * xpGain);
        // Orbs tagged as uncounted leave the counter alone, so it goes down only for the others.
        if (!world.HasComponent<UncountedExpTag>(orb)) --counter.expCount;
        ecb.DestroyEntity(orb);
      });
  // Outside the walk: a listener may touch the world.
  for (const float exp : _collectedExp) OnTakeExp(exp);
}

void ItemAndExpSystem::PullOrbsInReach(float3 playerPos, float magnet, ecs::CommandBuffer& ecb) {
  World().Query<EXPTag, ecs::LocalTransform>().ForEach(
      [&](ecs::Entity orb, EXPTag& tag, ecs::LocalTransform& transform) {
        if (Within(transform.position, playerPos, magnet)) StartFlight(ecb, orb, tag.exp);
      });
}

void ItemAndExpSystem::PullItemsInReach(float3 playerPos, ecs::CommandBuffer& ecb) {
  World().Query<ItemTag, ecs::LocalTransform>().ForEach(
      [&](ecs::Entity item, ItemTag&, ecs::LocalTransform& transform) {
        // The pickup radius is fixed; the player's magnet stat is used for orbs only.
        if (!Within(transform.position, playerPos, ITEM_PICKUP_RADIUS)) return;
        ecb.RemoveComponent<ItemTag>(item);
        ecb.AddComponent(item, ItemCollectTag{});
      });
}

void ItemAndExpSystem::MoveFlyingItems(float3 playerPos, ecs::CommandBuffer& ecb) {
  ecs::World& world = World();
  const float step = FLY_IN_SPEED * DeltaTime();
  world.Query<ItemCollectTag, ecs::LocalTransform>().ForEach(
      [&](ecs::Entity item, ItemCollectTag&, ecs::LocalTransform& transform) {
        MoveTowards(transform.position, playerPos, step);
        if (!Within(transform.position, playerPos, REACH_DISTANCE)) return;
        // The effect comes on arrival, not at pickup, and an item with both tags acts as a magnet.
        if (world.HasComponent<MagnetTag>(item)) {
          TakeAllExp(ecb);
        } else if (world.HasComponent<HealTag>(item)) {
          Heal();
        }
        ecb.DestroyEntity(item);
      });
}

// Starts every orb still carrying EXPTag, whatever its distance; orbs with that tag already
// removed fly on undisturbed.
void ItemAndExpSystem::TakeAllExp(ecs::CommandBuffer& ecb) {
  World().Query<EXPTag>().ForEach([&](ecs::Entity orb, EXPTag& tag) { StartFlight(ecb, orb, tag.exp); });
}

void ItemAndExpSystem::Heal() {
  UnitProperties& unit = *PlayerAspect::Find(World()).unit;
  unit.Heal(HEAL_FRACTION * unit.maxHealth);
}
