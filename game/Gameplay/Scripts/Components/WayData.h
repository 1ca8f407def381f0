#pragma once
#include <vector>

#include "Gameplay/Scripts/Components/EnemyInWayData.h"

// One minute of the wave table: the mix of each burst, in order, and the seconds between bursts.
struct WayData {
  static constexpr float MIN_SPAWN_FREQUENCY = 0.2f;

  std::vector<EnemyInWayData> enemies;
  float spawnFrequency = 1.0f;
};
