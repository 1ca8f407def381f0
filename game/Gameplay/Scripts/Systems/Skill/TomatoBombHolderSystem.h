#pragma once
// The tomato holder: the volley holder throwing tomatoes from the holder, each aimed at its
// target (or a random point at most 1 unit off in x and y) and flying on past it.
#include "Gameplay/Scripts/Components/TomatoBombHolderProperties.h"
#include "Gameplay/Scripts/Systems/Skill/VolleyHolderSystem.h"

class TomatoBombHolderSystem final : public VolleyHolderSystem<TomatoBombHolderProperties> {
 public:
  static constexpr float LIFE_TIME = 3.0f;  // seconds of flight
  static constexpr float SPEED = 5.0f;      // world units per second

 protected:
  float2 FallbackRange() const override { return float2(1.0f, 1.0f); }
  void Spawn(const TomatoBombHolderProperties& holder, float3 from, float3 target, float playerDamage,
             ecs::CommandBuffer& ecb) const override;
};
