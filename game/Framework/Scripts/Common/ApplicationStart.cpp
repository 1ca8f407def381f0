/*
 * Register gives the scene loop one static function, which does the whole start-up in a fixed
 * order. Scene logging is subscribed first, then the services are made, then the system manager is
 * started, and last come the low-memory and no-ads listeners.
 */
#include "Framework/Scripts/Common/ApplicationStart.h"

#include "Framework/Scripts/Common/RegisterMonoService.h"
#include "Framework/Scripts/Common/SystemManager.h"
#include "Framework/Scripts/Common/UserLogServer.h"
#include "Framework/Scripts/Services/AdsManager.h"
#include "Framework/Scripts/Services/CollapseBannerAdmob.h"
#include "Framework/Scripts/Services/FirebaseService.h"
#include "Framework/Scripts/Services/UMPAdmob.h"
#include "engine/core/Platform.h"
#include "engine/services/AttributionStartup.h"
#include "engine/scene/SceneLoop.h"
#include "engine/scene/SceneManager.h"

void ApplicationStart::Register() { scene::SceneLoop::RegisterBeforeFirstScene(&OnStartBeforeSceneLoad); }

void ApplicationStart::OnStartBeforeSceneLoad() {
  RegisterSceneEvent();
  RegisterServices();
  RegisterManagers();
  core::Platform::LowMemory().Subscribe(&OnLowMemory);
  AdsManager::ListenToNoAds();
}

void ApplicationStart::RegisterSceneEvent() {
  // The log server is looked up at each scene load, not once when subscribing.
  scene::SceneManager::SceneLoaded().Subscribe(
      [](const std::string& sceneName) { UserLogServer::LogServer().LogScene(sceneName); });
}

void ApplicationStart::RegisterManagers() { SystemManager::Instance().Init(); }

void ApplicationStart::OnLowMemory() { scene::Resources::UnloadUnusedAssets(); }

void ApplicationStart::RegisterServices() {
  RegisterMonoService<UMPAdmob>();
  RegisterMonoService<FirebaseService>();
  RegisterMonoService<CollapseBannerAdmob>();
  RegisterAppFlyer();
}

// The flag is set on the component that RegisterMonoService returns, so it is written after the
// component has been made.
void ApplicationStart::RegisterAppFlyer() { RegisterMonoService<services::AttributionStartup>().getConversionData = true; }
