#pragma once
// App-open advertisements: loaded once advertising may start, shown when the application
// comes back to the foreground, unless another advertisement is on the screen (CanShow).
#include <memory>
#include <string>
#include <vector>

#include "Framework/Scripts/Common/DesignPattern/Singleton.h"
#include "Framework/Scripts/Services/AdmobOpenApp.h"
#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "engine/services/AppOpenAds.h"

class AdmobAppOpenService final : public Singleton<AdmobAppOpenService> {
 public:
  static constexpr float FIRST_LOAD_SCALED_SECONDS = 1.0f;
  static constexpr float FIRST_LOAD_REAL_SECONDS = 2.0f;

  AdmobAppOpenService();
  ~AdmobAppOpenService() override;

  // The service if one was made; never makes one.
  static AdmobAppOpenService* Existing();

  void OnAppStateChanged(services::AppState state);
  core::Routine LoadFirstimeAppOpen();
  AdmobOpenApp& OpenApp() { return *_admobOpenApp; }

  bool CanShow = true;

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::unique_ptr<AdmobOpenApp> _admobOpenApp;
  std::vector<std::string> _admobOpenAppIds;
  std::shared_ptr<services::IAppOpenAds> _sdk;
  core::Subscription _appState;
};
