#pragma once
#include <cstdint>

#include "Gameplay/Scripts/Components/BasicEnemyType.h"

// One entry of a burst: how many enemies of one kind. A kind outside the ten creates nothing but
// still counts toward the enemy limit.
struct EnemyInWayData {
  BasicEnemyType enemyIndex = BasicEnemyType::Potato;
  int32_t quantity = 0;
};
