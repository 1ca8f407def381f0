#pragma once
// The volley holder shared by the tomato bomb, the corn rocket and the banana boomerang. Once per
// frame on the main thread while its holder exists:
//   the pause between volleys runs down, or else the gap between shots, or else a shot fires:
//   aimed at the first enemy (in query order, bosses and dying ones too) strictly within 9 units
//   across and 16 up or down of the holder that this volley has not aimed at yet, or else at a
//   random point around the holder; `projectile` shots 0.2 s apart make a volley, then a 4.5 s
//   pause. The weapon gives its fallback range, what its last shot adds and its spawn.
// Spawns go into the begin-simulation buffer, so a projectile first exists and moves next frame.
// Created switched off: the weapon's first pick switches it on.
//
// Once a volley has aimed at as many enemies as its target list holds, each further shot of it
// aims at the first enemy in the box that is not listed, without listing it.
#include <cmath>
#include <optional>

#include "Gameplay/Scripts/Components/Aspects/HolderAspect.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/VolleyState.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/core/Random.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transform.h"
#include "engine/math/Math.h"

template <class THolder>
class VolleyHolderSystem : public ecs::System {
 public:
  static constexpr float SHOT_GAP = 0.2f;       // seconds between the shots of a volley
  static constexpr float VOLLEY_PAUSE = 4.5f;   // seconds after a volley's last shot
  static constexpr float TARGET_HALF_WIDTH = 9.0f;
  static constexpr float TARGET_HALF_HEIGHT = 16.0f;

  void OnCreate() override {
    RequireForUpdate<THolder>();
    SetEnabled(false);
    _enemies.emplace(World());
  }

  void OnUpdate() override {
    ecs::World& world = World();
    const HolderAspect<THolder> holder = HolderAspect<THolder>::Find(world);
    THolder& volley = *holder.properties;
    const float dt = DeltaTime();
    if (volley.countTime > 0.0f) {
      volley.countTime -= dt;
      return;
    }
    if (volley.count2ProjTime > 0.0f) {
      volley.count2ProjTime -= dt;
      return;
    }
    const float playerDamage = world.Query<PlayerProperties>().template Singleton<PlayerProperties>().damage;
    const float3 from = holder.transform->position;
    const float2 range = FallbackRange();
    core::Random& random = core::Random::Shared();
    const float rx = random.Range(-range.x, range.x);
    const float ry = random.Range(-range.y, range.y);
    float3 target = from + float3(rx, ry, 0.0f);
    AimAtEnemy(from, volley.targetSource, target);

    if (volley.countProjectile < volley.projectile - 1) {
      volley.count2ProjTime = SHOT_GAP;
      ++volley.countProjectile;
    } else {
      OnLastShot();
      volley.countTime = VOLLEY_PAUSE;
      volley.countProjectile = 0;
      volley.targetSource.Clear();
    }
    ecs::CommandBuffer ecb = world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().CreateCommandBuffer();
    Spawn(volley, from, target, playerDamage, ecb);
  }

 protected:
  // Half the width and height of the box the fallback point is drawn in, around the holder.
  virtual float2 FallbackRange() const = 0;
  // At a volley's last shot, before its timers are set.
  virtual void OnLastShot() {}
  virtual void Spawn(const THolder& holder, float3 from, float3 target, float playerDamage,
                     ecs::CommandBuffer& ecb) const = 0;

 private:
  void AimAtEnemy(float3 from, VolleyTargets& targets, float3& target) const {
    _enemies->ForEachUntil([&](ecs::Entity e, ecs::LocalTransform& transform, EnemyTag&) {
      const float3 at = transform.position;
      if (!(std::abs(from.x - at.x) < TARGET_HALF_WIDTH) || !(std::abs(from.y - at.y) < TARGET_HALF_HEIGHT)) return false;
      const int32_t key = static_cast<int32_t>(e.index);
      if (targets.Contains(key)) return false;
      target = at;
      targets.TryAdd(key);
      return true;
    });
  }

  std::optional<ecs::Query<ecs::LocalTransform, EnemyTag>> _enemies;
};
