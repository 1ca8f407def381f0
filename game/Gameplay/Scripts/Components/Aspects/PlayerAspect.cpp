/*
 * Gathers the player's components, applies the stored upgrades once and turns a movement direction
 * into velocity and facing.
 */
#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"

#include "engine/ecs/Query.h"
#include "engine/math/Math.h"
#include "engine/settings/SharedSettings.h"

PlayerAspect PlayerAspect::Find(ecs::World& world) {
  const ecs::Entity e = world.Query<PlayerProperties, UnitProperties, ecs::LocalTransform>().SingletonEntity();
  return PlayerAspect{e,
                      &world.GetComponent<ecs::LocalTransform>(e),
                      world.TryGetComponent<physics::PhysicsVelocity>(e),
                      world.TryGetComponent<physics::PhysicsMass>(e),
                      world.TryGetComponent<AnimationFBFProperties>(e),
                      &world.GetComponent<UnitProperties>(e),
                      &world.GetComponent<PlayerProperties>(e),
                      world.TryGetComponent<InputValue>(e)};
}

bool PlayerAspect::Exists(ecs::World& world) {
  // False for several matches as well as for none, the same cases in which Find throws.
  return world.Query<PlayerProperties, UnitProperties, ecs::LocalTransform>().Count() == 1;
}

void PlayerAspect::InitEntity() {
  // Without this guard a second call would add the bonuses again.
  if (player->isInit) return;
  player->isInit = true;
  // Zero inverse inertia means torques and contacts cannot turn the body.
  if (mass != nullptr) mass->inverseInertia = float3(0.0f);
  const settings::Settings& stored = settings::Shared();
  // Stored in hundredths: a BonusAtk of 25 adds 0.25.
  player->damage += static_cast<float>(stored.GetInt("BonusAtk", 0)) / 100.0f;
  const float bonusHp = static_cast<float>(stored.GetInt("BonusHp", 0));
  unit->maxHealth += bonusHp;
  // Raised along with the maximum, so a full player stays full.
  unit->health += bonusHp;
}

void PlayerAspect::Run(float3 direction) {
  if (velocity != nullptr) velocity->linear = direction * unit->movementSpeed;
  // An x of 0 keeps the last facing, so moving straight up or down does not flip the player.
  if (direction.x > 0.0f) {
    transform->rotation = math::IdentityRotation();
  } else if (direction.x < 0.0f) {
    transform->rotation = math::FacingLeft();
  }
}
