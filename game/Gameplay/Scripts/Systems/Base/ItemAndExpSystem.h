#pragma once
// Collects experience orbs and pickup items, once per frame on the main thread.
//
// An orb within the player's magnet radius springs 2 units away from the player at 10 units/s,
// then flies into the player at 20 units/s and is collected within 0.1 of it, firing OnTakeExp.
// An item within 2 units flies in at 20 units/s; a magnet then pulls every free orb, a heal
// restores a quarter of the player's maximum health. Tag swaps and removals go through the
// begin-simulation buffer, so a newly pulled orb starts moving on the next update.
#include <vector>

#include "engine/core/Action.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"
#include "engine/math/Math.h"

class ItemAndExpSystem final : public ecs::System {
 public:
  static constexpr float ORB_OUT_DISTANCE = 2.0f;
  static constexpr float ORB_OUT_SPEED = 10.0f;
  static constexpr float FLY_IN_SPEED = 20.0f;
  static constexpr float REACH_DISTANCE = 0.1f;
  static constexpr float ITEM_PICKUP_RADIUS = 2.0f;
  static constexpr float HEAL_FRACTION = 0.25f;

  void OnCreate() override;
  void OnUpdate() override;

  // The magnet's effect: every free orb on the field starts its flight.
  void TakeAllExp(ecs::CommandBuffer& ecb);
  // The heal item's effect on the player.
  void Heal();

  core::Action<float> OnTakeExp;  // the collected orb's experience times the player's xpGain

 private:
  void MoveFlyingOrbs(float3 playerPos, ecs::CommandBuffer& ecb);
  void PullOrbsInReach(float3 playerPos, float magnet, ecs::CommandBuffer& ecb);
  void PullItemsInReach(float3 playerPos, ecs::CommandBuffer& ecb);
  void MoveFlyingItems(float3 playerPos, ecs::CommandBuffer& ecb);

  std::vector<float> _collectedExp;
};
