#pragma once
// The one way the game asks for advertisements: rewarded videos for a reward, interstitials at
// screen changes and the bottom banner. It decides whether an advertisement may show at all
// (stored flags, remote switches, the time cap between interstitials), hands the request to
// its mediation client, keeps app-open advertisements off the screen meanwhile, and answers
// a rewarded request with a ShowResult (its waiting box opens and closes within the request,
// after any answer given at once). Before Init (consent not given yet, or never) there
// are no clients: rewarded requests fail and the rest does nothing.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/CommonFeatures/WaittingBox.h"
#include "Framework/Scripts/Common/DesignPattern/Singleton.h"
#include "Framework/Scripts/Services/IAdsClient.h"
#include "Framework/Scripts/Services/ISBanner.h"
#include "Framework/Scripts/Services/ISInterstitial.h"
#include "Framework/Scripts/Services/ISRewarded.h"
#include "engine/core/Action.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/scene/Ref.h"
#include "engine/services/MediationAds.h"

class AdsManager final : public Singleton<AdsManager>, public IAdsClient {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr float INTERSTITIAL_RELOAD_SECONDS = 5.0f;
  static constexpr float BANNER_RELOAD_SECONDS = 1.0f;
  static constexpr bool ADS_ON_BY_DEFAULT = true;
  static constexpr bool INTERSTITIALS_ON_BY_DEFAULT = true;
  static constexpr int CAPPING_SECONDS_BY_DEFAULT = 15;

  AdsManager();
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;
  ~AdsManager() override;

  void Init() override;
  // From then on, buying ads off hides the banner at once (making the manager if need be).
  static void ListenToNoAds();

  bool IsRewardedVideoReady() const override;
  bool IsInterstitialLoaded() const override;
  void OnApplicationPause(bool isPaused) override;
  void ShowRewardedVideo(const std::string& placementName, RewardedHandler onRewarded) override;
  void ShowInterstitial(const std::string& placementName) override;
  void ToggleBanner(bool isActive) override;

  void ShowInterstitialImmediately(const std::string& placementName);
  void ReLoadIntertisial(bool isLoad);
  void ReLoadBanner(bool isLoad);
  void SetLastTimeShowed();
  void SetConsent();

  bool Initialised() const { return _rewarded != nullptr; }
  // A rewarded video is on the screen now (opened, not yet closed).
  bool IsRewardedVideoShowing() const;

  // When the last interstitial or rewarded video closed, on the local clock.
  static inline Clock::time_point LastTimeShowed = Clock::time_point::min();
  // The local clock, counted by the frames in a run on the fixed frame clock; tests set their own.
  static inline std::function<Clock::time_point()> localNow = &core::Time::ClockNow;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool AdsSwitchedOn() const;
  bool InterstitialGatesOpen() const;
  void ShowInterstitialNow(const std::string& placementName);
  static void BlockAppOpen(bool block);

  std::string _appKey;
  std::unique_ptr<ISInterstitial> _interstitial;
  std::unique_ptr<ISRewarded> _rewarded;
  std::unique_ptr<ISBanner> _banner;
  scene::Ref<WaittingBox> _waittingBox;
  core::RoutineId _reloadIntertisial;
  core::RoutineId _reloadBanner;
  std::shared_ptr<services::IMediationAds> _sdk;
  std::vector<core::Subscription> _unsubscribe;
  bool _subscribed = false;
};
