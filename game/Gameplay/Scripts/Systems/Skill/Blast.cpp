/*
 * Queues the explosion effect in the caller's buffer, then finds bodies in a circle and writes
 * damage straight into the enemies' units. Of binds the lookups and physics bodies that Explode
 * needs.
 */
#include "Gameplay/Scripts/Systems/Skill/Blast.h"

#include "Gameplay/Scripts/Tags/ExplosionTag.h"

Blast Blast::Of(ecs::World& world, const physics::PhysicsWorld& physicsWorld) {
  return Blast{ecs::ComponentLookup<const EnemyTag>(world), ecs::ComponentLookup<UnitProperties>(world),
               ecs::ComponentLookup<const ecs::LocalTransform>(world), &physicsWorld, {}};
}

void Blast::Explode(float3 p, float explosionRange, float damage, ecs::Entity explosionEffect,
                    ecs::CommandBuffer& ecb) {
  const ecs::Entity effect = ecb.Instantiate(explosionEffect);
  ecb.SetComponent(effect, ecs::LocalTransform{p, math::IdentityRotation(), explosionRange});
  ecb.AddComponent(effect, ExplosionTag{});
  // Emptied first because the list is shared between blasts; an entity left from an earlier one
  // would be hit again.
  hits.clear();
  physicsWorld->OverlapCircle(float2(p), explosionRange, physics::CollisionFilter{}, hits);
  for (const ecs::Entity hit : hits) {
    // The circle query takes a default filter, so non-enemies are dropped here.
    if (!enemys.Has(hit)) continue;
    UnitProperties* unit = units.TryGet(hit);
    const ecs::LocalTransform* at = positions.TryGet(hit);
    if (unit == nullptr || at == nullptr) continue;
    unit->TakeDamage(damage);
    unit->damageTakePos = at->position;
    unit->TakeKnockback(KNOCKBACK_FORCE, KNOCKBACK_TIME);
  }
}
