#pragma once
// One fixed step of every basic enemy, run in parallel. Each execution writes only its own
// enemy's components; orbs go to the begin-simulation buffer, everything else (collider removal,
// destruction, shots) to the end-simulation buffer, each command keyed by the enemy's index in
// the query. The state shared between executions is the kill count, raised atomically, and the
// list of orbs dropped; after the job, HandOutOrbSlots gives the counted orb slots to the orbs in
// their enemies' order in the query, so which orbs count is the same at any thread count and
// grain. The system turns what was gained into counter additions.
//
// An enemy's life: fresh -> InitEntity (chapter applied) -> alive (chases; the ranged kind stops
// in range, plays "Attack" and fires when it has run out) -> dying (health <= 0: collider
// removed, orb dropped, "Dead" for DEATH_TIME seconds, counted down in movementSpeed) ->
// destroyed and counted once.
#include <atomic>
#include <climits>
#include <cstdint>
#include <mutex>
#include <vector>

#include "Gameplay/Scripts/Components/Aspects/EnemyBasicAspect.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/ParallelForEach.h"
#include "engine/math/Math.h"

struct EnemyBasicRunJob {
  // bench_jobs: spreading over the workers lost at every size up to a thousand, the crowd's cap.
  static constexpr ecs::JobGrain GRAIN = ecs::JobGrain::Never();

  static constexpr float DEATH_TIME = 1.0f;          // seconds of "Dead" before removal
  static constexpr float ATTACK_ANIM_TIME = 0.5f;    // seconds of "Attack"; the shot leaves at its end
  static constexpr float STAND_TIME = 1.0f;          // seconds the ranged kind stands per attack
  static constexpr float RELOCATE_DISTANCE = 35.0f;  // enemies this far behind are brought back
  static constexpr float RELOCATE_DIVISOR = 1.4f;    // ...to the far side at 1 / 1.4 of the distance

  float deltaTime = 0.0f;
  float relocateDistance = RELOCATE_DISTANCE;  // times the crowd spread
  float3 playerPos{0.0f};
  ecs::ParallelWriter ecbBOS{nullptr};
  ecs::ParallelWriter ecbEOS{nullptr};
  ecs::Entity expEntity;
  ecs::Entity gameControlEntity;
  // The update's counting state: the stored kill and orb counts when the update began, raised
  // by every enemy of the update (the orbs by HandOutOrbSlots).
  std::atomic<int32_t> enemyDead{0};
  int32_t expInMap = 0;

  void Execute(int sortKey, EnemyBasicAspect enemy);
  // On the calling thread after the job: each orb dropped is a plain one while the count is
  // below the cap, else uncounted and heading for the player, in sort-key order.
  void HandOutOrbSlots();

 private:
  void Dying(int sortKey, EnemyBasicAspect& enemy);
  void DropOrb(int sortKey, const EnemyBasicAspect& enemy);

  // The orbs' kinds are recorded after every command of the job, which has keys below this.
  static constexpr int AFTER_THE_JOB = INT_MAX;
  struct OrbDrop {
    int sortKey;
    ecs::Entity orb;
    float exp;
  };
  std::mutex _dropping;
  std::vector<OrbDrop> _drops;
  void Move(int sortKey, EnemyBasicAspect& enemy) const;
  void MoveRanged(int sortKey, EnemyBasicAspect& enemy, float3 toPlayer) const;
  void RelocateIfFar(EnemyBasicAspect& enemy) const;
};
