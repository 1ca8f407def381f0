#pragma once
// The charging boss: walks, winds up behind an aimed warning, then dashes at the player.
#include "engine/ecs/Entity.h"

struct Boss1Properties {
  float damage = 0.0f;             // contact damage
  ecs::Entity attackRangeWarning;  // the warning child, shown during the wind-up
  float countAttackTime = 0.0f;    // wind-up left, seconds
  float countStandTime = 0.0f;     // walk left, seconds
  bool isDash = false;             // the dash is due
  float dashTime = 0.0f;           // slide left, seconds
  float countRotate = 0.0f;        // seconds before the boss may turn again
  bool isInit = false;             // set while alive; cleared when dying starts

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(attackRangeWarning);
  }
};
