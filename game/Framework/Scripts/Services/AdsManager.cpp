/*
 * Puts the game's advertisement requests through switches and a time cap, then passes them to
 * three mediation clients. Init creates those clients, and the methods that use them test for
 * null, so calls made earlier are harmless. OnEnable subscribes to the SDK's impression events and
 * turns them into revenue reports. Showing a rewarded video or an interstitial blocks app-open
 * advertisements; SetLastTimeShowed lifts the block and stamps the time that the interstitial cap
 * is measured from.
 */
#include "Framework/Scripts/Services/AdsManager.h"

#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Common/RemoteConfig.h"
#include "Framework/Scripts/Constants/ServiceSettings.h"
#include "Framework/Scripts/Services/AdmobAppOpenService.h"
#include "Framework/Scripts/Services/AdsLog.h"
#include "Framework/Scripts/Services/Analytics.h"
#include "Framework/Scripts/Services/SdkSubscriptions.h"
#include "engine/core/Context.h"
#include "engine/scene/SceneObjects.h"
#include "engine/services/OutsideServices.h"
#include "engine/settings/SharedSettings.h"

namespace {

constexpr const char* IRONSOURCE_CONSENT = "IronSource_Consent";

// A new context (a test's) has shown nothing yet and reads the frame clock.
const core::ContextReset clocksReset([] {
  // The minimum stands for "nothing shown yet". It has to be tested for before any subtraction,
  // since now minus the minimum would overflow the clock's range.
  AdsManager::LastTimeShowed = AdsManager::Clock::time_point::min();
  AdsManager::localNow = &core::Time::ClockNow;
});

// Whether the manager listens to the buying-off of ads: once per context, as the event is.
struct NoAdsListening {
  bool listening = false;
};

// Impressions carry the user's value to advertisers: the log gets their description only.
void LogImpression(const char* event, const services::ImpressionData& data) {
  AdsLog::Event(std::string("I got ") + event + ": " + data.Describe());
}

}  // namespace

AdsManager::AdsManager() : _appKey(ServiceSettings::MediationAppKey()), _sdk(services::Outside().mediation) {}

AdsManager::~AdsManager() { UnsubscribeAll(_unsubscribe); }

void AdsManager::OnEnable() {
  // A component can be enabled more than once; a second set of subscriptions would report each
  // impression twice.
  if (_subscribed) return;
  _subscribed = true;
  auto& e = _sdk->events;
  Subscribe(e.sdkInitializationCompleted, [this] {
    AdsLog::Event("I got SdkInitializationCompletedEvent");
    _sdk->ValidateIntegration();
  }, _unsubscribe);
  Subscribe(e.impressionSuccess, [](const services::ImpressionData& data) {
    LogImpression("ImpressionSuccessEvent", data);
    // An impression without a network name is logged but not reported as revenue. This event feeds
    // the Firebase report and the next one the AppsFlyer report, so neither handler should send
    // both.
    if (!data.adNetwork.empty()) Analytics::LogAdRevenueIronSource_Firebase(data);
  }, _unsubscribe);
  Subscribe(e.impressionDataReady, [](const services::ImpressionData& data) {
    LogImpression("ImpressionDataReadyEvent", data);
    if (!data.adNetwork.empty()) Analytics::LogAdRevenueIronSource_AppsFlyer(data);
  }, _unsubscribe);
}

void AdsManager::OnDestroy() { UnsubscribeAll(_unsubscribe); }

void AdsManager::ListenToNoAds() {
  bool& listening = core::Context::Current().Get<NoAdsListening>().listening;
  if (listening) return;
  listening = true;
  // The manager is looked up when the event arrives, not captured, so listening can begin before
  // one exists. Without a banner client the call does nothing.
  DataManager::HideBanner().Subscribe([] { Singleton<AdsManager>::Instance().ToggleBanner(false); });
}

void AdsManager::Init() {
  if (Initialised()) return;
  _sdk->Init(_appKey, {services::AdFormat::RewardedVideo, services::AdFormat::Interstitial, services::AdFormat::Banner});
  _sdk->ShouldTrackNetworkState(true);
  _sdk->SetClientSideCallbacks(true);
  _sdk->SetAdaptersDebug(false);
  _banner = std::make_unique<ISBanner>(*this);
  _interstitial = std::make_unique<ISInterstitial>(*this);
  // Initialised() tests this pointer, so it is set last, when the other two clients already exist.
  _rewarded = std::make_unique<ISRewarded>(*this);
}

// False before Init as well, which sends an early rewarded request down the failure branch.
bool AdsManager::IsRewardedVideoReady() const { return _rewarded && _rewarded->IsLoaded(); }

bool AdsManager::IsRewardedVideoShowing() const { return _rewarded && _rewarded->IsShowing(); }

bool AdsManager::IsInterstitialLoaded() const { return _interstitial && _interstitial->IsLoaded(); }

void AdsManager::OnApplicationPause(bool isPaused) {
  AdsLog::Event(std::string("OnApplicationPause = ") + (isPaused ? "True" : "False"));
  _sdk->OnApplicationPause(isPaused);
}

bool AdsManager::AdsSwitchedOn() const { return RemoteConfig::GetBoolConfig("isturnonads", ADS_ON_BY_DEFAULT); }

// A plain flag, not a count: the latest call wins. If no app-open service exists, none is made and
// the call has no effect.
void AdsManager::BlockAppOpen(bool block) {
  if (AdmobAppOpenService* appOpen = AdmobAppOpenService::Existing()) appOpen->CanShow = !block;
}

void AdsManager::ShowRewardedVideo(const std::string& placementName, RewardedHandler onRewarded) {
  // Held here too: an answer given within the call may ask for another video, which opens its own.
  const scene::Ref<WaittingBox> waiting(BaseBox<WaittingBox>::Create());
  _waittingBox = waiting;
  if (AdsSwitchedOn()) {
    if (IsRewardedVideoReady()) {
      core::Log::Info("<color=green>Show Video Reward</color>");
      BlockAppOpen(true);
      _rewarded->ShowRewardedAd(placementName, std::move(onRewarded));
    } else {
      core::Log::Info("<color=green>ShowRewardedAdFailed</color>");
      // The answer is given within this call, before the waiting box is closed below.
      onRewarded.Answer(ShowResult::Failed);
    }
  }
  if (waiting) waiting->Close();
}

bool AdsManager::InterstitialGatesOpen() const {
  // Bought-off ads stop interstitials here, while ShowRewardedVideo does not ask about them.
  return AdsSwitchedOn() && RemoteConfig::GetBoolConfig("isturnonintertisial", INTERSTITIALS_ON_BY_DEFAULT) &&
         !DataManager::IsNoAds();
}

void AdsManager::ShowInterstitial(const std::string& placementName) {
  if (!DataManager::IsPlayed() || !InterstitialGatesOpen()) return;
  const int cap = RemoteConfig::GetIntConfig("cappingtimeinter", CAPPING_SECONDS_BY_DEFAULT);
  // Nothing shown yet holds nothing back. Otherwise the time since the last close is compared
  // with the cap, whatever its sign; a clock set back makes it negative, which holds
  // interstitials until the clock catches up. Both sides stay far inside the clock's range.
  const bool held = LastTimeShowed != Clock::time_point::min() && localNow() - LastTimeShowed < std::chrono::seconds(cap);
  // With the default cap of 15 and a close at 12:00:00, a request at 12:00:14 is held and one at
  // 12:00:15 goes through. A cap of 0 holds nothing while the clock runs forward.
  if (held) return;
  ShowInterstitialNow(placementName);
}

void AdsManager::ShowInterstitialImmediately(const std::string& placementName) {
  // Skips the IsPlayed() check and the time cap, but not the remote switches or the bought-off
  // flag.
  if (InterstitialGatesOpen()) ShowInterstitialNow(placementName);
}

void AdsManager::ShowInterstitialNow(const std::string& placementName) {
  if (!_interstitial) return;
  BlockAppOpen(true);
  _interstitial->ShowInterstitialAd(placementName);
}

void AdsManager::ToggleBanner(bool isActive) {
  if (!_banner) return;
  // Hiding passes no gates, because it must still work once ads are bought off or switched off.
  // Showing needs all three conditions.
  if (!isActive) {
    _banner->HideBanner();
  } else if (DataManager::IsPlayed() && AdsSwitchedOn() && !DataManager::IsNoAds()) {
    _banner->ShowBanner();
  }
}

void AdsManager::ReLoadIntertisial(bool isLoad) {
  if (!_interstitial) return;
  if (isLoad) {
    // The routine's id is kept so that a later call with false can stop it; false before any start
    // does nothing.
    _reloadIntertisial = StartRoutine(_interstitial->ReloadInterAds(INTERSTITIAL_RELOAD_SECONDS));
  } else if (_reloadIntertisial.Valid()) {
    StopRoutine(_reloadIntertisial);
  }
}

void AdsManager::ReLoadBanner(bool isLoad) {
  if (!_banner) return;
  if (isLoad) {
    _reloadBanner = StartRoutine(_banner->ReloadBannerAds(BANNER_RELOAD_SECONDS));
  } else if (_reloadBanner.Valid()) {
    StopRoutine(_reloadBanner);
  }
}

void AdsManager::SetLastTimeShowed() {
  // Stamps the time the next ShowInterstitial is measured from, so rewarded videos that end here
  // also delay interstitials.
  LastTimeShowed = localNow();
  BlockAppOpen(false);
}

void AdsManager::SetConsent() {
  // Only a stored 1 means consent; a missing key reads as 1 and so also counts as consent.
  const bool consent = settings::Shared().GetInt(IRONSOURCE_CONSENT, 1) == 1;
  _sdk->SetConsent(consent);
  AdsLog::Event(std::string("SetConsent = ") + (consent ? "True" : "False"));
}
