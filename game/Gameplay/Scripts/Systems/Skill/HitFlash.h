#pragma once
// The flash a weapon hit writes onto an enemy it leaves alive: a whole new animation record, so
// whatever the enemy was playing or had requested is dropped for the 0.1 s "TDamage" flash.
#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"

struct HitFlash {
  static constexpr const char* ANIMATION = "TDamage";
  static constexpr float TIME = 0.1f;  // seconds

  static AnimationFBFProperties Record() {
    AnimationFBFProperties record;
    record.ChangeAnimationTemp(ANIMATION, TIME);
    return record;
  }
};
