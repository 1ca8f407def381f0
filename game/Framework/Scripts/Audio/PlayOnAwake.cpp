/*
 * The call sits in OnEnable, so disabling and re-enabling the object plays the clip again.
 */
#include "Framework/Scripts/Audio/PlayOnAwake.h"

#include "Framework/Scripts/Audio/MusicManager.h"

void PlayOnAwake::OnEnable() {
  if (MusicManager* manager = MusicManager::Instance()) {
    manager->PlayOneShot(audioClip, MusicManager::SourceAudio::Effect, 0.0f);
  }
}
