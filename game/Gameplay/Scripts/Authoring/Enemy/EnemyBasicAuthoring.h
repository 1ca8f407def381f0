#pragma once
// A basic enemy's editor object and its baker: the enemy's unit stats before chapter scaling,
// its hit, the orb it drops and, for the ranged kind, its shot.
//
//   "EnemyBasicAuthoring": { "enemyType": "LavaMonster", "maxHealth": 12, "movementSpeed": 1.6,
//                            "expDrop": 2, "damage": 6, "attackRange": 7, "attackDelay": 3,
//                            "bullet": "Prefabs/Projectiles/LavaBullet", "lifeTime": 3, "bulletSpeed": 5 }
//
// enemyType, maxHealth, movementSpeed, expDrop and damage are required; the rest default to 0.
// The ranged kind (LavaMonster) must name its bullet; the others must not.
#include <optional>

#include "Gameplay/Scripts/Components/BasicEnemyType.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct EnemyBasicAuthoring {
  BasicEnemyType enemyType = BasicEnemyType::Potato;
  float maxHealth = 0.0f;
  float healthRegen = 0.0f;
  float armor = 0.0f;
  float movementSpeed = 0.0f;
  float expDrop = 0.0f;
  // Attack
  float damage = 0.0f;
  float attackRange = 0.0f;
  float attackDelay = 0.0f;
  // Bullet Data; the template path kept as its field so a missing file is reported there.
  std::optional<core::DataReader> bullet;
  float lifeTime = 0.0f;
  float bulletSpeed = 0.0f;

  static EnemyBasicAuthoring Read(const core::DataReader& data);
};

class EnemyBasicBaker final : public ecs::Baker<EnemyBasicAuthoring> {
 public:
  void Bake(const EnemyBasicAuthoring& authoring, ecs::BakeContext& context) const override;
};
