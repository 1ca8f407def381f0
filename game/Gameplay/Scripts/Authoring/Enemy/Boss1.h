#pragma once
// The charging boss's editor object and its baker. Its warning is a child object written inline
// under "attackRangeWarning" (any scene object: sprite, position...); it is baked as the boss's
// child and always starts hidden:
//   "Boss1": { "maxHealth": 4000, "movementSpeed": 2.5, "damage": 15,
//              "attackRangeWarning": { "name": "AttackRangeWarning", "SpriteRenderer": { ... } } }
#include "Gameplay/Scripts/Authoring/Enemy/BossStats.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct Boss1 {
  BossStats stats;
  core::DataReader attackRangeWarning;

  static Boss1 Read(const core::DataReader& data);
};

class Boss1Baker final : public ecs::Baker<Boss1> {
 public:
  void Bake(const Boss1& authoring, ecs::BakeContext& context) const override;
};
