/*
 * Looks up every effect clip at once, so a missing one shows when the set is built.
 */
#include "Gameplay/Datas/AudioDatas.h"

// Designated initializers must follow the header's field order.
AudioDatas AudioDatas::FromClips(const audio::AudioSystem& audio) {
  return AudioDatas{
      .boomerangSound = audio.RequireClip("boomerang"),
      .kunaiSound = audio.RequireClip("kunai"),
      .explosionSound = audio.RequireClip("explosion"),
      .enemyDamage = audio.RequireClip("enemy_death"),
      .levelupSound = audio.RequireClip("level_up"),
      .winSound = audio.RequireClip("win"),
      .loseSound = audio.RequireClip("lose"),
      .buttonSound = audio.RequireClip("button_click"),
  };
}
