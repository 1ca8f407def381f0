/*
 * Carries one enemy through its step: a dead one only goes through Dying, a live one is set up,
 * moved and, if too far away, brought back. Executions gather their orbs in _drops under a lock,
 * and HandOutOrbSlots later decides what each orb is. It must therefore run after the last
 * execution and before the begin-simulation buffer plays back.
 */
#include "Gameplay/Scripts/Systems/Base/EnemyBasicRunJob.h"

#include <algorithm>

#include "Gameplay/Scripts/Components/CountExpInMap.h"
#include "Gameplay/Scripts/Tags/EXPCollectTag.h"
#include "Gameplay/Scripts/Tags/EXPTag.h"
#include "Gameplay/Scripts/Tags/UncountedExpTag.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsCollider.h"

void EnemyBasicRunJob::Execute(int sortKey, EnemyBasicAspect enemy) {
  if (enemy._unitProperties->IsDead()) {
    Dying(sortKey, enemy);
    return;
  }
  enemy.InitEntity();
  enemy._unitProperties->ResetContinuousDamage(deltaTime);
  Move(sortKey, enemy);
  RelocateIfFar(enemy);
}

void EnemyBasicRunJob::Dying(int sortKey, EnemyBasicAspect& enemy) {
  UnitProperties& unit = *enemy._unitProperties;
  EnemyBasicProperties& properties = *enemy._enemyProperties;
  // While the enemy is dying, movementSpeed is the time left, and a value of 0 or less means the
  // wait is over.
  if (unit.movementSpeed > 0.0f) {
    // An enemy killed before its first update was never set up: it just waits out its speed.
    if (properties.isInit) {
      // Clearing isInit makes this block run once; otherwise each step would refill the timer and
      // drop another orb.
      properties.isInit = false;
      ecbEOS.RemoveComponent<physics::PhysicsCollider>(sortKey, enemy.Entity);
      unit.movementSpeed = DEATH_TIME;
      enemy._animation->ChangeAnimation("Dead");
      DropOrb(sortKey, enemy);
    }
    enemy._velocity->linear = float3(0.0f);
    enemy._velocity->angular = float3(0.0f);
    unit.movementSpeed -= deltaTime;
    return;
  }
  if (properties.isDestroyRecorded) return;
  // The entity exists until the end-simulation buffer plays back, so without this flag another
  // step before then would count the kill twice.
  properties.isDestroyRecorded = true;
  enemyDead.fetch_add(1, std::memory_order_relaxed);
  ecbEOS.DestroyEntity(sortKey, enemy.Entity);
}

void EnemyBasicRunJob::DropOrb(int sortKey, const EnemyBasicAspect& enemy) {
  const float exp = enemy._enemyProperties->expDrop;
  const ecs::Entity orb = ecbBOS.Instantiate(sortKey, expEntity);
  ecbBOS.SetComponent(sortKey, orb, ecs::LocalTransform::FromPosition(enemy._transform->position));
  // Only the shared list needs the lock; the buffer commands above are recorded outside it.
  const std::lock_guard lock(_dropping);
  _drops.push_back({sortKey, orb, exp});
}

void EnemyBasicRunJob::HandOutOrbSlots() {
  // Drops arrive in whatever order the threads reach the lock. An enemy drops one orb at most, so
  // the keys are distinct and an unstable sort is enough.
  std::sort(_drops.begin(), _drops.end(), [](const OrbDrop& a, const OrbDrop& b) { return a.sortKey < b.sortKey; });
  for (const OrbDrop& drop : _drops) {
    // With two slots left and three drops, the two lowest keys get EXPTag and the third gets
    // EXPCollectTag.
    if (expInMap < CountExpInMap::ORB_LIMIT) {
      ++expInMap;
      ecbBOS.AddComponent(AFTER_THE_JOB, drop.orb, EXPTag{drop.exp});
      continue;
    }
    // Above the cap the orb is not counted and heads for the player at once.
    ecbBOS.AddComponent(AFTER_THE_JOB, drop.orb, EXPCollectTag{drop.exp, false, float3(0.0f)});
    ecbBOS.AddComponent(AFTER_THE_JOB, drop.orb, UncountedExpTag{});
  }
  _drops.clear();
}

void EnemyBasicRunJob::Move(int sortKey, EnemyBasicAspect& enemy) const {
  const float3 toPlayer = playerPos - enemy._transform->position;
  if (enemy._enemyProperties->enemyType == BasicEnemyType::LavaMonster) {
    MoveRanged(sortKey, enemy, toPlayer);
    return;
  }
  enemy.Run(math::SafeNormalize(toPlayer), deltaTime);
}

void EnemyBasicRunJob::MoveRanged(int sortKey, EnemyBasicAspect& enemy, float3 toPlayer) const {
  EnemyBasicProperties& properties = *enemy._enemyProperties;
  const float3 direction = math::SafeNormalize(toPlayer);
  if (glm::length(toPlayer) > properties.attackRange) {
    enemy.Run(direction, deltaTime);
    return;
  }
  // In range, the enemy keeps chasing while its attack delay runs down. The delay is lowered only
  // here, so it stands still out of range and while the enemy is standing.
  if (properties.countAttackTime > 0.0f && properties.countStandTime <= 0.0f) {
    enemy.Run(direction, deltaTime);
    properties.countAttackTime -= deltaTime;
    return;
  }
  if (properties.countAttackTime <= 0.0f) {
    enemy.Run(float3(0.0f), deltaTime);
    enemy._animation->ChangeAnimationTemp("Attack", ATTACK_ANIM_TIME);
    properties.countAttackTime = properties.attackDelay;
    properties.countStandTime = STAND_TIME;
    return;
  }
  // Standing: the body, the facing timer and any pending knock-back wait for the next Run.
  properties.countStandTime -= deltaTime;
  // "Attack" lasts 0.5 seconds and the stand 1 second, which leaves time for the shot before the
  // chase resumes.
  if (enemy._animation->IsCompleteTempAnim()) enemy.Shoot(sortKey, ecbEOS, direction);
}

void EnemyBasicRunJob::RelocateIfFar(EnemyBasicAspect& enemy) const {
  float3& position = enemy._transform->position;
  if (glm::distance(position, playerPos) >= relocateDistance) {
    // With the player at x = 0, an enemy at x = -35 lands at x = 25, nearer than before, so at a
    // crowd spread of 1 it is not moved again on the next step.
    position = playerPos + (playerPos - position) / RELOCATE_DIVISOR;
  }
}
