#include "Gameplay/Scripts/Systems/Skill/Blast.h"

#include "Gameplay/Scripts/Tags/ExplosionTag.h"
#include "engine/physics/PhysicsStepSystem.h"

Blast Blast::Of(ecs::World& world) {
  const auto* physicsStep = world.TryGetExistingSystem<physics::PhysicsStepSystem>();
  return Blast{ecs::ComponentLookup<EnemyTag>(world), ecs::ComponentLookup<UnitProperties>(world),
               ecs::ComponentLookup<ecs::LocalTransform>(world),
               physicsStep != nullptr ? &physicsStep->Simulation() : nullptr, {}};
}

void Blast::Explode(float3 p, float explosionRange, float damage, ecs::Entity explosionEffect,
                    ecs::CommandBuffer& ecb) {
  const ecs::Entity effect = ecb.Instantiate(explosionEffect);
  ecb.SetComponent(effect, ecs::LocalTransform{p, math::IdentityRotation(), explosionRange});
  ecb.AddComponent(effect, ExplosionTag{});
  if (physicsWorld == nullptr) return;
  hits.clear();
  physicsWorld->OverlapCircle(float2(p), explosionRange, physics::CollisionFilter{}, hits);
  for (const ecs::Entity hit : hits) {
    if (!enemys.Has(hit)) continue;
    UnitProperties* unit = units.TryGet(hit);
    const ecs::LocalTransform* at = positions.TryGet(hit);
    if (unit == nullptr || at == nullptr) continue;
    unit->TakeDamage(damage);
    unit->damageTakePos = at->position;
    unit->TakeKnockback(KNOCKBACK_FORCE, KNOCKBACK_TIME);
  }
}
