#pragma once
// The advertisement-mediation service: one application key, then a bottom banner, interstitials
// and rewarded videos, each with its events, and the impression data of what was shown. Every
// event is raised on the main thread, never inside the call that caused it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"

namespace services {

enum class AdFormat { RewardedVideo, Interstitial, Banner };
enum class BannerPosition { Top, Bottom };

struct BannerSize {
  int width = 320;
  int height = 50;
  bool adaptive = false;
};

struct AdError {
  int code = 0;
  std::string description;
};

struct AdPlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

// What a shown advertisement earned and where. Revenue and country identify the user's value
// to advertisers: log Describe(), never the fields.
struct ImpressionData {
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
  std::string placement;
  std::string country;
  std::string encryptedCpm;
  std::optional<double> revenue;

  // The unit, format and placement only.
  std::string Describe() const;
};

struct MediationEvents {
  core::Action<> sdkInitializationCompleted;
  core::Action<const ImpressionData&> impressionSuccess;
  core::Action<const ImpressionData&> impressionDataReady;

  core::Action<> bannerLoaded;
  core::Action<const AdError&> bannerLoadFailed;
  core::Action<> bannerClicked;
  core::Action<> bannerScreenPresented;
  core::Action<> bannerScreenDismissed;
  core::Action<> bannerLeftApplication;

  core::Action<> interstitialReady;
  core::Action<const AdError&> interstitialLoadFailed;
  core::Action<> interstitialShowSucceeded;
  core::Action<const AdError&> interstitialShowFailed;
  core::Action<> interstitialClicked;
  core::Action<> interstitialOpened;
  core::Action<> interstitialClosed;

  core::Action<> rewardedOpened;
  core::Action<const AdPlacement&> rewardedClicked;
  core::Action<> rewardedClosed;
  core::Action<bool> rewardedAvailabilityChanged;
  core::Action<> rewardedStarted;
  core::Action<> rewardedEnded;
  core::Action<const AdPlacement&> rewarded;
  core::Action<const AdError&> rewardedShowFailed;
  core::Action<const AdError&> rewardedLoadFailed;
};

class IMediationAds {
 public:
  virtual ~IMediationAds() = default;

  virtual void Init(const std::string& appKey, const std::vector<AdFormat>& formats) = 0;
  virtual void ShouldTrackNetworkState(bool track) = 0;
  virtual void SetClientSideCallbacks(bool enabled) = 0;
  virtual void SetAdaptersDebug(bool enabled) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  virtual void SetConsent(bool consent) = 0;

  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  MediationEvents events;
};

}  // namespace services
