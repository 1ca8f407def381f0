#pragma once
// Rewarded videos of the mediation service. The handler of the last request waits for its
// answer: Finished when the service grants the reward, Failed when showing or loading fails; a
// video closed without a reward answers nothing. It is answered once, then dropped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Scripts/Services/RewardedHandler.h"
#include "engine/core/Action.h"
#include "engine/services/MediationAds.h"

class AdsManager;

class ISRewarded {
 public:
  explicit ISRewarded(AdsManager& adsClient);
  ~ISRewarded();
  ISRewarded(const ISRewarded&) = delete;
  ISRewarded& operator=(const ISRewarded&) = delete;

  bool IsLoaded() const;
  void ShowRewardedAd(const std::string& placement);
  void ShowRewardedAd(const std::string& placementName, RewardedHandler onRewarded);
  void GiveRewardResult(ShowResult result);
  // Between the video's opening and its close.
  bool IsShowing() const { return _showing; }

 private:
  AdsManager& _adsClient;
  std::shared_ptr<services::IMediationAds> _sdk;
  RewardedHandler _onRewarded;
  bool _showing = false;
  std::vector<core::Subscription> _unsubscribe;
};
