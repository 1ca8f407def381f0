#pragma once
// The effect clips of a run. A clip left unset plays nothing.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

struct AudioDatas {
  audio::ClipPtr boomerangSound;
  audio::ClipPtr kunaiSound;
  audio::ClipPtr explosionSound;
  audio::ClipPtr enemyDamage;  // an enemy's death
  audio::ClipPtr levelupSound;
  audio::ClipPtr winSound;
  audio::ClipPtr loseSound;
  audio::ClipPtr buttonSound;

  // Each clip by its name in the audio's bank; throws RecipeError naming a missing recipe.
  static AudioDatas FromClips(const audio::AudioSystem& audio);
};
