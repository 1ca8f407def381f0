#pragma once
// The spiral caster's editor object and its baker; "bullet" is the path of its shot template:
//   "Boss2": { "maxHealth": 8000, "movementSpeed": 2, "damage": 10, "bullet": "Prefabs/Projectiles/BossBullet" }
#include "Gameplay/Scripts/Authoring/Enemy/BossStats.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct Boss2 {
  BossStats stats;
  core::DataReader bullet;

  static Boss2 Read(const core::DataReader& data);
};

class Boss2Baker final : public ecs::Baker<Boss2> {
 public:
  void Bake(const Boss2& authoring, ecs::BakeContext& context) const override;
};
