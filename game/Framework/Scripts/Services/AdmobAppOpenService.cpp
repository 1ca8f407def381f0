/*
 * Drives one app-open loader from the component's life cycle. Awake builds the loader, so it must
 * run before Start or a state change uses it. Start requests an advertisement, listens for
 * application state changes and starts a routine that asks again later. A return to the foreground
 * then tries to show what is loaded.
 */
#include "Framework/Scripts/Services/AdmobAppOpenService.h"

#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Constants/ServiceSettings.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWaits.h"
#include "engine/scene/SceneObjects.h"
#include "engine/services/OutsideServices.h"

AdmobAppOpenService::AdmobAppOpenService()
    : _admobOpenAppIds(ServiceSettings::AppOpenUnitIds()), _sdk(services::Outside().appOpen) {}

AdmobAppOpenService::~AdmobAppOpenService() = default;

void AdmobAppOpenService::Awake() {
  Singleton<AdmobAppOpenService>::Awake();
  _admobOpenApp = std::make_unique<AdmobOpenApp>(_admobOpenAppIds, core::Platform::Orientation(), *this);
}

void AdmobAppOpenService::Start() {
  if (DataManager::IsNoAds()) return;
  _admobOpenApp->LoadAd();
  _appState = _sdk->appStateChanged.Connect([this](services::AppState state) { OnAppStateChanged(state); });
  StartRoutine(LoadFirstimeAppOpen());
}

void AdmobAppOpenService::OnAppStateChanged(services::AppState state) {
  // Checked again because ads may be bought off after Start has subscribed.
  if (DataManager::IsNoAds()) return;
  core::Log::Info("App State is {}", services::ToString(state));
  if (state == services::AppState::Foreground && CanShow) _admobOpenApp->ShowAdIfAvailable();
}

core::Routine AdmobAppOpenService::LoadFirstimeAppOpen() {
  // Scaled time first, then real time: at time scale 1 the first check comes about three seconds
  // after the start. LoadAd ignores the request if a fresh advertisement is already held.
  co_await core::WaitForSeconds(FIRST_LOAD_SCALED_SECONDS);
  const core::WaitForSecondsRealtime wait(FIRST_LOAD_REAL_SECONDS);
  while (true) {
    co_await wait;
    if (!_admobOpenApp->IsFirstTimeShowingAd) {
      _admobOpenApp->LoadAd();
      co_return;
    }
  }
}

AdmobAppOpenService* AdmobAppOpenService::Existing() { return scene::FindObjectOfType<AdmobAppOpenService>(); }
