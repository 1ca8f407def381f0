/*
 * Holds a single waiting handler, set by the two-argument ShowRewardedAd and answered by whichever
 * comes first: a service event, an unavailable video or GiveRewardResult. Answering empties the
 * handler, so later events find nothing to call. The opened and closed events drive _showing
 * separately from that answer.
 */
#include "Framework/Scripts/Services/ISRewarded.h"

#include "Framework/Scripts/Services/AdsLog.h"
#include "Framework/Scripts/Services/AdsManager.h"
#include "Framework/Scripts/Services/Analytics.h"
#include "Framework/Scripts/Services/SdkSubscriptions.h"
#include "engine/services/OutsideServices.h"

ISRewarded::ISRewarded(AdsManager& adsClient) : _adsClient(adsClient), _sdk(services::Outside().mediation) {
  auto& e = _sdk->events;
  Subscribe(e.rewardedOpened, [this] {
    AdsLog::Event("I got RewardedVideoAdOpenedEvent");
    _showing = true;
  }, _unsubscribe);
  Subscribe(e.rewardedClicked, [](const services::AdPlacement&) { AdsLog::Event("I Clicked RewardedVideoAdClickedEvent"); },
            _unsubscribe);
  Subscribe(e.rewardedClosed, [this] {
    AdsLog::Event("I got RewardedVideoAdClosedEvent");
    _showing = false;
    _adsClient.SetLastTimeShowed();
  }, _unsubscribe);
  Subscribe(e.rewardedAvailabilityChanged, [](bool available) {
    AdsLog::Event(std::string("I got RewardedVideoAvailabilityChangedEvent, value = ") + (available ? "True" : "False"));
  }, _unsubscribe);
  Subscribe(e.rewardedStarted, [] { AdsLog::Event("I got RewardedVideoAdStartedEvent"); }, _unsubscribe);
  Subscribe(e.rewardedEnded, [] { AdsLog::Event("I got RewardedVideoAdEndedEvent"); }, _unsubscribe);
  Subscribe(e.rewarded, [this](const services::AdPlacement& placement) {
    AdsLog::Event("I got RewardedVideoAdRewardedEvent, amount = " + std::to_string(placement.rewardAmount) +
                  " name = " + placement.rewardName);
    // Does not wait for the close, so the handler can run while _showing is still true.
    _onRewarded.Answer(ShowResult::Finished);
  }, _unsubscribe);
  Subscribe(e.rewardedShowFailed, [this](const services::AdError&) {
    AdsLog::Event("I got RewardedVideoAdShowFailedEvent");
    _onRewarded.Answer(ShowResult::Failed);
  }, _unsubscribe);
  Subscribe(e.rewardedLoadFailed, [this](const services::AdError& error) {
    AdsLog::Event("I got RewardedVideoAdLoadFailedEvent, code: " + std::to_string(error.code) + ", description : " +
                  error.description);
    // A load can fail with no request waiting; Answer then does nothing.
    _onRewarded.Answer(ShowResult::Failed);
  }, _unsubscribe);
}

ISRewarded::~ISRewarded() { UnsubscribeAll(_unsubscribe); }

bool ISRewarded::IsLoaded() const { return _sdk->IsRewardedVideoAvailable(); }

// Leaves _onRewarded as it is, so a handler still waiting from an earlier request stays in place.
void ISRewarded::ShowRewardedAd(const std::string& placement) { _sdk->ShowRewardedVideo(placement); }

void ISRewarded::ShowRewardedAd(const std::string& placementName, RewardedHandler onRewarded) {
  // Stored before the show, so an event raised during that call finds the new handler. An earlier
  // handler still waiting is replaced and never called.
  _onRewarded = std::move(onRewarded);
  if (IsLoaded()) {
    ShowRewardedAd(placementName);
    Analytics::LogWatchAds("reward", placementName);
    Analytics::LogMonetize(Analytics::log_show_video_reward, placementName);
  } else {
    // Answers inside this call, so the caller's handler may run before ShowRewardedAd returns.
    _onRewarded.Answer(ShowResult::Failed);
  }
}

// Spends the handler: after GiveRewardResult(ShowResult::Skipped), a reward event for the same
// request no longer delivers Finished.
void ISRewarded::GiveRewardResult(ShowResult result) { _onRewarded.Answer(result); }
