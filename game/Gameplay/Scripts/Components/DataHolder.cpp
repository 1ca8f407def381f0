/*
 * Maps an enemy kind's index to its template through a table of member pointers.
 */
#include "Gameplay/Scripts/Components/DataHolder.h"

#include <array>

#include "Gameplay/Scripts/Components/BasicEnemyType.h"

ecs::Entity DataHolder::EnemyTemplate(int32_t enemyIndex) const {
  // The order must match BasicEnemyType: index 2 is Chit in both. A new kind needs an entry here
  // too.
  static constexpr std::array<ecs::Entity DataHolder::*, BASIC_ENEMY_TYPE_COUNT> ENEMIES = {
      &DataHolder::Potato, &DataHolder::LavaMonster, &DataHolder::Chit,  &DataHolder::Slime, &DataHolder::Wolf,
      &DataHolder::Bee,    &DataHolder::Snail,       &DataHolder::Ghost, &DataHolder::Bat,   &DataHolder::FireBat};
  if (enemyIndex < 0 || enemyIndex >= BASIC_ENEMY_TYPE_COUNT) return ecs::Entity::Null();
  return this->*ENEMIES[static_cast<size_t>(enemyIndex)];
}
