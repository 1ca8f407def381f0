#pragma once
// The mediation service as it behaves on a desktop: no network, local advertisements shown by
// a presenter. Loads and shows answer as `load` and `show` say (see Answering); a rewarded
// video loads itself after start-up and after each show, and again a while after a failure.
#include <memory>
#include <string>

#include "engine/services/AdPresenter.h"
#include "engine/services/Answering.h"
#include "engine/services/MediationAds.h"

namespace services {

class MediationAdsLocal final : public IMediationAds, private StandIn {
 public:
  static constexpr int NO_FILL = 509;
  static constexpr int NOT_INITIALISED = 508;
  static constexpr float REWARDED_RETRY_SECONDS = 10.0f;
  static constexpr double IMPRESSION_REVENUE = 0.002;

  // Null uses a TimedAdPresenter.
  explicit MediationAdsLocal(std::shared_ptr<IAdPresenter> presenter = nullptr);

  void Init(const std::string& appKey, const std::vector<AdFormat>& formats) override;
  void ShouldTrackNetworkState(bool track) override { trackingNetwork = track; }
  void SetClientSideCallbacks(bool enabled) override { clientSideCallbacks = enabled; }
  void SetAdaptersDebug(bool enabled) override { adaptersDebug = enabled; }
  void ValidateIntegration() override { ++validations; }
  void OnApplicationPause(bool isPaused) override { paused = isPaused; }
  void SetConsent(bool given) override { consent = given; }

  void LoadBanner(BannerSize size, BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return _interstitialReady; }
  void ShowInterstitial(const std::string& placement) override;

  bool IsRewardedVideoAvailable() const override { return _rewardedAvailable; }
  void ShowRewardedVideo(const std::string& placement) override;

  IAdPresenter& Presenter() { return *_presenter; }

  Answering init = Answering::Succeed();
  Answering load = Answering::Succeed();
  Answering show = Answering::Succeed();

  // What was asked, for tests.
  bool initialised = false;
  bool trackingNetwork = false;
  bool clientSideCallbacks = false;
  bool adaptersDebug = true;
  bool paused = false;
  bool consent = false;
  int validations = 0;
  int bannerLoads = 0;
  int interstitialLoads = 0;
  int rewardedLoads = 0;
  int interstitialShows = 0;
  int rewardedShows = 0;
  bool bannerDisplayed = false;
  BannerSize lastBannerSize;

 private:
  AdError Refusal() const;
  void LoadRewarded(float delaySeconds);
  void PlayInterstitial(const std::string& placement);
  void PlayRewarded(const std::string& placement);
  void ReportImpression(const std::string& format, const std::string& placement);

  std::shared_ptr<IAdPresenter> _presenter;
  bool _rewardedEnabled = false;
  bool _bannerLoaded = false;
  bool _interstitialReady = false;
  bool _rewardedAvailable = false;
};

}  // namespace services
