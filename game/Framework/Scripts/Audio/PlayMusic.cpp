/*
 * Start hands the clip over once; without a manager nothing plays.
 */
#include "Framework/Scripts/Audio/PlayMusic.h"

#include "Framework/Scripts/Audio/MusicManager.h"

void PlayMusic::Start() {
  if (MusicManager* manager = MusicManager::Instance()) manager->PlayMusic(musicClip);
}
