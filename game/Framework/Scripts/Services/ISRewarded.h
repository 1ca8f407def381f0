#pragma once
// Rewarded videos of the mediation service. The handler of the last request waits for its
// answer: Finished when the service grants the reward, Failed when showing or loading fails,
// Skipped when the video closes without a reward. It is answered once, then dropped.
#include <functional>
#include <string>
#include <vector>

#include "Framework/Scripts/Services/RewardedHandler.h"
#include <memory>

#include "engine/core/Routine.h"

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

 private:
  // A reward may follow the close by a frame: only then is the video taken as skipped.
  core::Routine SkipIfUnrewarded(int request);

  AdsManager& _adsClient;
  std::shared_ptr<services::IMediationAds> _sdk;
  RewardedHandler _onRewarded;
  // Requests made so far: a late skip must not answer a newer request.
  int _requests = 0;
  std::vector<std::function<void()>> _unsubscribe;
};
