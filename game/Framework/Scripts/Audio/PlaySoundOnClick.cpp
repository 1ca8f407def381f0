/*
 * Awake connects PlaySound to whichever of the two controls sit on the object and keeps the
 * subscriptions in _clicks.
 */
#include "Framework/Scripts/Audio/PlaySoundOnClick.h"

#include "Framework/Scripts/Audio/MusicManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

void PlaySoundOnClick::Awake() {
  if (auto* button = GetComponent<ui::Button>()) _clicks.push_back(button->onClick.Connect([this] { PlaySound(); }));
  // The flag is read just here, so changing it after Awake neither adds nor removes the toggle's
  // sound.
  if (auto* toggle = GetComponent<ui::Toggle>(); toggle && isEnableSoundToggle) {
    _clicks.push_back(toggle->onValueChanged.Connect([this](bool on) {
      if (on) PlaySound();
    }));
  }
}

void PlaySoundOnClick::PlaySound() {
  if (MusicManager* manager = MusicManager::Instance()) {
    manager->PlayOneShot(sound, MusicManager::SourceAudio::Effect, 0.0f);
  }
}
