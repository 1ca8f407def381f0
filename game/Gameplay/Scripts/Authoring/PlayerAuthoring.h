#pragma once
// The player's editor object and its baker: the player entity with its unit, player and input
// components. Sprites, collider and body come from their own authoring components.
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct PlayerAuthoring {
  float maxHealth = 0.0f;
  float healthRegen = 0.0f;
  float armor = 0.0f;
  float movementSpeed = 0.0f;
  float damage = 1.0f;
  float magnet = 2.0f;
  float xpGain = 1.0f;

  static PlayerAuthoring Read(const core::DataReader& data);
};

class PlayerBaker final : public ecs::Baker<PlayerAuthoring> {
 public:
  void Bake(const PlayerAuthoring& authoring, ecs::BakeContext& context) const override;
};
