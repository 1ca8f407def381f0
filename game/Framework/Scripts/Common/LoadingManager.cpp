/*
 * Runs the loading screen: asks for consent, fills a bar while a scene loads in the background,
 * and fades the screen away on request. Start and FadeOut pass their work through AfterConsent,
 * which runs it at once or queues it until the box is answered; LoadScene itself does not wait.
 * _loading, set by LoadScene, turns away a second load and keeps a pending fade from hiding the
 * screen.
 */
#include "Framework/Scripts/Common/LoadingManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Framework/CommonFeatures/GDPRBox.h"
#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Common/SystemManager.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void LoadingManager::Start() {
  if (!_loadOnStart) {
    // The scene under this screen is already built: a full bar until it is hidden.
    _fillValue = 1.0f;
    ShowFill();
  }
  AfterConsent([this] {
    if (_loadOnStart) LoadScene(GAMEPLAY_SCENE);
  });
  // Outside AfterConsent, so the sound can already play while the consent box is up.
  if (_soundLoading && _sound) {
    _sound->SetLoop(true);
    _sound->SetClip(_soundLoading);
    _sound->Play();
  }
}

void LoadingManager::AfterConsent(std::function<void()> next) {
  if (DataManager::IsShowedGDPRPopup() || _notAsked) {
    next();
    return;
  }
  // Queued before the _asking test, so a second caller joins the wait without opening another box.
  _afterConsent.push_back(std::move(next));
  if (_asking) return;
  if (GDPRBox* box = BaseBox<GDPRBox>::Create()) {
    _asking = true;
    // The box may be answered after this screen is gone, so the callback tests a reference.
    box->SetAction([self = scene::Ref<LoadingManager>(this)] {
      if (self) self->Consented();
    });
  } else {
    // No box to ask with (its template is missing): go on rather than hold the player here.
    _notAsked = true;
    Consented();
  }
}

void LoadingManager::Consented() {
  _asking = false;
  // The exchange empties the list before any step runs, so a step that calls AfterConsent again
  // does not change the list being walked.
  for (auto& next : std::exchange(_afterConsent, {})) next();
}

void LoadingManager::LoadScene(int buildIndex) {
  if (_loading) return;
  _loading = true;
  // A finished fade leaves the object inactive, transparent and letting taps through; this and the
  // group settings below undo all three.
  GetGameObject().SetActive(true);
  if (auto* group = GetComponent<ui::CanvasGroup>()) {
    group->alpha = 1.0f;
    group->blocksRaycasts = true;
  }
  _fillValue = 0.0f;
  ShowFill();
  StartRoutine(LoadSceneAsync(buildIndex));
}

void LoadingManager::FadeOut(float delay) {
  AfterConsent([this, delay] {
    auto* group = GetComponent<ui::CanvasGroup>();
    // _loading is tested here, again after the delay and again when the fade ends, because a load
    // can start in between and needs the screen visible.
    if (group == nullptr || _loading) return;
    tween::Tweens::DelayedCall(scene::Ref<scene::Object>(this), delay, [self = scene::Ref<LoadingManager>(this)] {
      ui::CanvasGroup* fading = self && !self->_loading ? self->GetComponent<ui::CanvasGroup>() : nullptr;
      if (fading == nullptr) return;
      fading->alpha = 1.0f;
      // The fade runs on game time, which a level-up stops: a fading screen must not hold the taps.
      fading->blocksRaycasts = false;
      ui::Fade(*fading, 0.0f, FADE_SECONDS).SetTimeMode(tween::TimeMode::Scaled).OnComplete([self] {
        if (self && !self->_loading) self->GetGameObject().SetActive(false);
      });
    }).SetTimeMode(tween::TimeMode::Scaled);
  });
}

void LoadingManager::RemapRefs(const scene::RefRemap& remap) {
  remap(_fillText);
  remap(_slider);
}

core::Routine LoadingManager::LoadSceneAsync(int buildIndex) {
  const std::shared_ptr<scene::AsyncOperation> load = scene::SceneManager::LoadSceneAsync(buildIndex);
  if (!load) co_return;
  // Holds the new scene back until the bar has filled, even if loading finishes sooner.
  load->allowSceneActivation = false;
  while (!load->isDone) {
    if (load->progress >= scene::AsyncOperation::LOADED_PROGRESS && _fillValue >= 1.0f &&
        !load->allowSceneActivation) {
      co_await core::WaitForSeconds(ACTIVATION_DELAY);
      load->allowSceneActivation = true;
      if (buildIndex == GAMEPLAY_SCENE) SystemManager::PlayGame();
      co_return;
    }
    // No fill time means a full bar at once, never 0 / 0.
    const float timed = _timeLoad > 0.0f ? _fillValue + core::Time::DeltaTime() / _timeLoad : 1.0f;
    const float loaded = load->progress / scene::AsyncOperation::LOADED_PROGRESS;
    // The bar follows the slower of time and loading and never moves back. With _timeLoad at 2 and
    // a frame of 0.02 s, a bar at 0.50 could go to 0.51; if loading stands at 0.40, the maximum
    // keeps it at 0.50.
    _fillValue = std::max(_fillValue, std::min({timed, loaded, 1.0f}));
    ShowFill();
    co_await core::NextFrame();
  }
}

void LoadingManager::ShowFill() {
  // The cast cuts the fraction, so 0.999 shows 99% and 100% appears only on a full bar.
  if (_fillText) _fillText->text = std::to_string(static_cast<int>(_fillValue * 100.0f)) + "%";
  if (_slider) _slider->SetValue(_fillValue);
}
