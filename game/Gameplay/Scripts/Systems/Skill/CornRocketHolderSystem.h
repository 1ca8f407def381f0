#pragma once
// The corn holder: the volley holder calling rockets down on its targets (or on random points up
// to 9 units across and 15 up or down from the holder). Each rocket starts 9 right of and 25 above
// its target, turned 160 degrees, and comes straight down on it.
#include "Gameplay/Scripts/Components/CornRocketHolderProperties.h"
#include "Gameplay/Scripts/Systems/Skill/VolleyHolderSystem.h"

class CornRocketHolderSystem final : public VolleyHolderSystem<CornRocketHolderProperties> {
 public:
  static constexpr float3 START_OFFSET{9.0f, 25.0f, 0.0f};
  static constexpr float START_TURN = 2.7925267f;  // 160 degrees about Z

 protected:
  float2 FallbackRange() const override { return float2(9.0f, 15.0f); }
  void Spawn(const CornRocketHolderProperties& holder, float3 from, float3 target, float playerDamage,
             ecs::CommandBuffer& ecb) const override;
};
