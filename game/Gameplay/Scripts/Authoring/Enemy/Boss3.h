#pragma once
// The blade-ring caster's editor object and its baker; "bullet", "kniveHolder" and "knive" are
// the paths of its shot, ring holder and blade templates:
//   "Boss3": { "maxHealth": 10000, "movementSpeed": 2, "damage": 12,
//              "bullet": "Prefabs/Projectiles/BossBullet", "kniveHolder": "Prefabs/Bosses/BossKniveHolder",
//              "knive": "Prefabs/Projectiles/BossKnive" }
#include "Gameplay/Scripts/Authoring/Enemy/BossStats.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct Boss3 {
  BossStats stats;
  core::DataReader bullet;
  core::DataReader kniveHolder;
  core::DataReader knive;

  static Boss3 Read(const core::DataReader& data);
};

class Boss3Baker final : public ecs::Baker<Boss3> {
 public:
  void Bake(const Boss3& authoring, ecs::BakeContext& context) const override;
};
