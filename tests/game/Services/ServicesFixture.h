#pragma once
// A frame loop with the scene layer, the game's box templates and fresh local stand-ins of every outside service, held
// here so a test can tell them how to answer; stored settings in memory; a local clock the
// test moves by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Framework/CommonFeatures/BoxTemplates.h"
#include "Framework/CommonFeatures/SimplePool.h"
#include "Framework/Scripts/Common/RemoteConfig.h"
#include "Framework/Scripts/Common/UserLogServer.h"
#include "Framework/Scripts/Services/AdsManager.h"
#include "Framework/Scripts/Services/AdmobOpenApp.h"
#include "Framework/Scripts/Services/FirebaseService.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/services/AnalyticsLocal.h"
#include "engine/services/AppOpenAdsLocal.h"
#include "engine/services/AttributionLocal.h"
#include "engine/services/ConsentFormLocal.h"
#include "engine/services/MediationAdsLocal.h"
#include "engine/services/OutsideServices.h"
#include "engine/services/RemoteConfigLocal.h"
#include "engine/settings/SharedSettings.h"
#include "support/FreshContext.h"

namespace servicestest {

class ServicesTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    logs.Clear();
    RegisterBoxTemplates();
    presenter = std::make_shared<services::TimedAdPresenter>();
    mediation = std::make_shared<services::MediationAdsLocal>(presenter);
    appOpen = std::make_shared<services::AppOpenAdsLocal>(presenter);
    consentPresenter = std::make_shared<services::AnsweringConsentPresenter>();
    consent = std::make_shared<services::ConsentFormLocal>(consentPresenter);
    analytics = std::make_shared<services::AnalyticsLocal>(std::filesystem::path());
    push = std::make_shared<services::PushMessagingLocal>();
    attribution = std::make_shared<services::AttributionLocal>(std::filesystem::path());
    UseRemoteSource("");
    AdsManager::localNow = [this] { return now; };
    AdmobOpenApp::utcNow = [this] { return now; };
    net::Reachability::Pin(net::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // A table's next case, begun as fresh as a test of its own: torn down, then set up in a new
  // context, so nothing the last case left in the game's statics reaches it.
  void StartAgain() {
    TearDown();
    caseContext.reset();
    caseContext.emplace();
    StartAsATestContext();
    SetUp();
  }

  void Bundle() {
    services::SetOutside({mediation, appOpen, consent, analytics, push, attribution, remoteConfig, nullptr});
  }

  void UseRemoteSource(const std::string& source) {
    remoteConfig = std::make_shared<services::RemoteConfigLocal>(source);
    Bundle();
  }

  static std::string TempFile(const std::string& name) {
    return ::testing::TempDir() + "services_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           name;
  }

  // Fetches from the source set, as the analytics start-up does, until it is handled.
  void FetchRemote() {
    RemoteConfig::FetchData();
    WaitForMainThreadWork([this] {
      return logs.Contains("Remote data loaded and ready") || logs.Contains("Fetch failed for unknown reason");
    });
  }

  // Remote values as the service would deliver them: fetched, activated, handed over.
  void DeliverRemote(const std::string& json) {
    const std::string file = TempFile("remote.json");
    std::ofstream(file) << json;
    UseRemoteSource(file);
    FetchRemote();
  }

  // Frames (letting worker threads run) until `done` or two seconds of waiting.
  template <class F>
  void WaitForMainThreadWork(F done) {
    for (int i = 0; i < 400 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0f)) + 1); }

  AdsManager& InitialisedManager() {
    AdsManager& ads = Singleton<AdsManager>::Instance();
    ads.Init();
    Frames(2);
    return ads;
  }

  std::optional<core::Context> caseContext;  // first, so it goes after everything a case made
  core::LogCapture logs;
  std::shared_ptr<services::TimedAdPresenter> presenter;
  std::shared_ptr<services::MediationAdsLocal> mediation;
  std::shared_ptr<services::AppOpenAdsLocal> appOpen;
  std::shared_ptr<services::AnsweringConsentPresenter> consentPresenter;
  std::shared_ptr<services::ConsentFormLocal> consent;
  std::shared_ptr<services::AnalyticsLocal> analytics;
  std::shared_ptr<services::PushMessagingLocal> push;
  std::shared_ptr<services::AttributionLocal> attribution;
  std::shared_ptr<services::RemoteConfigLocal> remoteConfig;
  AdsManager::Clock::time_point now = AdsManager::Clock::time_point(std::chrono::hours(24 * 365 * 50));
};

}  // namespace servicestest
