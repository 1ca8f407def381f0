#pragma once
#include <cstdint>

// Basic enemies killed this run. Changed only by single increments (command-buffer counter adds),
// never by storing back a copied value.
struct CountEnemyDead {
  int32_t enemyDead = 0;
};
