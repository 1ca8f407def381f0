#include "Gameplay/Datas/AudioDatas.h"

#include <string_view>

#include "engine/core/Log.h"

namespace {

audio::ClipPtr Resolve(const audio::AudioSystem& audio, std::string_view name) {
  audio::ClipPtr clip = audio.FindClip(name);
  if (!clip) core::Log::Warning("Effect clip '{}' is missing from the audio bank; it will not play", name);
  return clip;
}

}  // namespace

AudioDatas AudioDatas::FromClips(const audio::AudioSystem& audio) {
  return AudioDatas{
      .boomerangSound = Resolve(audio, "boomerang"),
      .kunaiSound = Resolve(audio, "kunai"),
      .explosionSound = Resolve(audio, "explosion"),
      .enemyDamage = Resolve(audio, "enemy_death"),
      .levelupSound = Resolve(audio, "level_up"),
      .winSound = Resolve(audio, "win"),
      .loseSound = Resolve(audio, "lose"),
      .buttonSound = Resolve(audio, "button_click"),
  };
}
