#pragma once
// The game-control entity's templates, match clock and burst timer.
#include "engine/ecs/Entity.h"

struct GameControlProperties {
  ecs::Entity expEntity;
  ecs::Entity border;
  ecs::Entity boss1;
  ecs::Entity boss2;
  ecs::Entity levelUpEffect;
  ecs::Entity Magnet;
  ecs::Entity Heal;
  float countGameTime = 0.0f;  // seconds since the run began; stands during boss fights
  float timerSmall = 0.0f;     // seconds until the next enemy burst
  // Scales the spawn ring and the distance past which enemies are brought back. 1 suits the
  // enemy cap; a crowd N times the cap keeps the cap's density at the square root of N.
  float crowdSpread = 1.0f;

  template <class F>
  void ForEachEntity(F&& fn) {
    for (ecs::Entity* e : {&expEntity, &border, &boss1, &boss2, &levelUpEffect, &Magnet, &Heal}) fn(*e);
  }
};
