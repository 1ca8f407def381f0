#pragma once
// An enemy projectile's editor object and its baker. The shooter overwrites the whole component
// when it fires, so these values only describe the template.
//
//   "EnemyStraightBullet": { "damage": 5, "lifeTime": 3 }      (lifeTime -1: a persistent blade)
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct EnemyStraightBullet {
  float damage = 0.0f;
  float lifeTime = 0.0f;

  static EnemyStraightBullet Read(const core::DataReader& data);
};

class EnemyStraightBulletBaker final : public ecs::Baker<EnemyStraightBullet> {
 public:
  void Bake(const EnemyStraightBullet& authoring, ecs::BakeContext& context) const override;
};
