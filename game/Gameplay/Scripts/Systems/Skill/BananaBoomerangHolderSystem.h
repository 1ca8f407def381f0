#pragma once
// The banana holder: the volley holder throwing boomerangs from the holder, each aimed at its
// target (or a random point at most 1 unit off in x and y); the boomerang sound plays once per
// volley, at its last throw.
#include "Gameplay/Scripts/Components/BananaBoomerangHolderProperties.h"
#include "Gameplay/Scripts/Systems/Skill/VolleyHolderSystem.h"

class BananaBoomerangHolderSystem final : public VolleyHolderSystem<BananaBoomerangHolderProperties> {
 public:
  static constexpr float OUTWARD_TIME = 1.0f;  // seconds before it turns for home

 protected:
  float2 FallbackRange() const override { return float2(1.0f, 1.0f); }
  void OnLastShot() override;
  void Spawn(const BananaBoomerangHolderProperties& holder, float3 from, float3 target, float playerDamage,
             ecs::CommandBuffer& ecb) const override;
};
