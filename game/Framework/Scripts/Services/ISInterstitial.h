#pragma once
// Interstitials of the mediation service: loaded at once and again after every close, show
// failure and (after 5 s, through the manager) load failure; shown for a placement when ready.
#include <functional>
#include <string>
#include <vector>

#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"

#include "engine/services/MediationAds.h"

class AdsManager;

class ISInterstitial {
 public:
  explicit ISInterstitial(AdsManager& adsClient);
  ~ISInterstitial();
  ISInterstitial(const ISInterstitial&) = delete;
  ISInterstitial& operator=(const ISInterstitial&) = delete;

  void LoadInterstitialAd();
  bool IsLoaded() const;
  void ShowInterstitialAd(const std::string& placement);
  core::Routine ReloadInterAds(float time);

 private:
  AdsManager& _adsClient;
  std::shared_ptr<services::IMediationAds> _sdk;
  std::vector<core::Subscription> _unsubscribe;
};
