/*
 * Keeps one music player alive across scene loads and sets its volume from the slider. Awake
 * starts listening for loads, and a scene whose build index differs from onSceneNo destroys the
 * object. Start then either claims the shared instance or destroys a later copy, returning before
 * that copy could play.
 */
#include "Gameplay/Scripts/Interface/Effect/BackgroundMusic.h"

#include "engine/core/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"

namespace {

// A new context (a test's) has no kept music player yet.
const core::ContextReset instanceReset([] { BackgroundMusic::instance.Reset(); });

}  // namespace

void BackgroundMusic::Awake() {
  _sceneLoaded = scene::SceneManager::SceneLoaded().Connect([this](const std::string& loaded) {
    if (scene::SceneManager::BuildIndexOf(loaded) != onSceneNo) scene::Destroy(GetGameObject());
  });
}

void BackgroundMusic::Start() {
  if (audioSource && bgmSlider) audioSource->SetVolume(bgmSlider->Value() * VOLUME_SCALE);
  if (isDontDestroyOnLoad) {
    if (instance && instance.Get() != this) {
      scene::Destroy(GetGameObject());
      return;
    }
    instance = this;
    scene::DontDestroyOnLoad(*this);
  }
  // The source plays as soon as its scene starts.
  if (audioSource && audioSource->Clip() && !audioSource->IsPlaying()) audioSource->Play();
}

void BackgroundMusic::OnDestroy() {
  // The handler captures this, so the subscription must not outlive the component.
  _sceneLoaded.Reset();
}

void BackgroundMusic::ChangeBackgroundVolume(float volume) {
  if (audioSource) audioSource->SetVolume(volume * VOLUME_SCALE);
}
