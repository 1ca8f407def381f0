#include "Framework/Scripts/Common/LoadingManager.h"

#include <algorithm>
#include <string>

#include "Framework/CommonFeatures/GDPRBox.h"
#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Common/SystemManager.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

void LoadingManager::Start() {
  if (DataManager::IsShowedGDPRPopup()) {
    StartRoutine(LoadSceneAsync());
  } else if (GDPRBox* box = BaseBox<GDPRBox>::Create()) {
    box->SetAction([self = scene::Ref<LoadingManager>(this)] {
      if (self) self->StartRoutine(self->LoadSceneAsync());
    });
  }
  if (_soundLoading && _sound) {
    _sound->SetLoop(true);
    _sound->SetClip(_soundLoading);
    _sound->Play();
  }
}

void LoadingManager::RemapRefs(const scene::RefRemap& remap) {
  remap(_fillText);
  remap(_slider);
}

core::Routine LoadingManager::LoadSceneAsync() {
  const std::shared_ptr<scene::AsyncOperation> load = scene::SceneManager::LoadSceneAsync(GAMEPLAY_SCENE);
  if (!load) co_return;
  load->allowSceneActivation = false;
  while (!load->isDone) {
    if (load->progress >= scene::AsyncOperation::LOADED_PROGRESS && _fillValue >= 1.0f &&
        !load->allowSceneActivation) {
      co_await core::WaitForSeconds(ACTIVATION_DELAY);
      load->allowSceneActivation = true;
      SystemManager::PlayGame();
      co_return;
    }
    // No fill time means a full bar at once, never 0 / 0.
    const float timed = _timeLoad > 0.0f ? _fillValue + core::Time::DeltaTime() / _timeLoad : 1.0f;
    const float loaded = load->progress / scene::AsyncOperation::LOADED_PROGRESS;
    _fillValue = std::max(_fillValue, std::min({timed, loaded, 1.0f}));
    ShowFill();
    co_await core::NextFrame();
  }
}

void LoadingManager::ShowFill() {
  if (_fillText) _fillText->text = std::to_string(static_cast<int>(_fillValue * 100.0f)) + "%";
  if (_slider) _slider->SetValue(_fillValue);
}
