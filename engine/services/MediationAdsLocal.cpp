/*
 * Each load or show request goes through Answer, whose callback gets ok and only then changes the
 * ready flags and raises events. Banners and interstitials load when asked, while rewarded videos
 * keep a cycle of their own: Init starts the first load, a show uses the video up, and closing it
 * or failing to show it loads the next. The presenter does the drawing, and its end callbacks go
 * through WhileAlive.
 */
#include "engine/services/MediationAdsLocal.h"

#include <algorithm>

namespace services {
namespace {

constexpr const char* AD_NETWORK = "local";
constexpr const char* REWARD_NAME = "Reward";

}  // namespace

MediationAdsLocal::MediationAdsLocal(std::shared_ptr<IAdPresenter> presenter)
    : _presenter(presenter ? std::move(presenter) : std::make_shared<TimedAdPresenter>()) {}

void MediationAdsLocal::Init(const std::string& /*appKey*/, const std::vector<AdFormat>& formats) {
  // Stored before Answer, because the callback reads it to decide whether the first video is
  // loaded.
  _rewardedEnabled = std::find(formats.begin(), formats.end(), AdFormat::RewardedVideo) != formats.end();
  Answer(init, [this](bool ok) {
    if (!ok) return;
    initialised = true;
    events.sdkInitializationCompleted.Invoke();
    if (_rewardedEnabled) LoadRewarded(0.0f);
  });
}

AdError MediationAdsLocal::Refusal() const {
  // Evaluated when the answer runs, not when the request was made: a load refused before start-up
  // reports 508, one refused afterwards 509.
  return initialised ? AdError{NO_FILL, "No ads to show"} : AdError{NOT_INITIALISED, "The SDK is not initialised"};
}

void MediationAdsLocal::LoadBanner(BannerSize size, BannerPosition /*position*/) {
  ++bannerLoads;
  lastBannerSize = size;
  Answer(load, [this](bool ok) {
    if (ok && initialised) {
      _bannerLoaded = true;
      // DisplayBanner may have come before the load finished; the remembered wish is carried out
      // here.
      if (bannerDisplayed) _presenter->SetBannerVisible(true);
      events.bannerLoaded.Invoke();
    } else {
      events.bannerLoadFailed.Invoke(Refusal());
    }
  });
}

void MediationAdsLocal::DisplayBanner() {
  bannerDisplayed = true;
  if (_bannerLoaded) _presenter->SetBannerVisible(true);
}

void MediationAdsLocal::HideBanner() {
  bannerDisplayed = false;
  _presenter->SetBannerVisible(false);
}

void MediationAdsLocal::LoadInterstitial() {
  ++interstitialLoads;
  Answer(load, [this](bool ok) {
    if (ok && initialised) {
      _interstitialReady = true;
      events.interstitialReady.Invoke();
    } else {
      events.interstitialLoadFailed.Invoke(Refusal());
    }
  });
}

void MediationAdsLocal::ShowInterstitial(const std::string& placement) {
  if (!_interstitialReady) {
    Answer(Answering::Succeed(), [this](bool) { events.interstitialShowFailed.Invoke(Refusal()); });
    return;
  }
  // Used up before the answer, so a second call made meanwhile is refused, and a failed show needs
  // another LoadInterstitial.
  _interstitialReady = false;
  Answer(show, [this, placement](bool ok) {
    if (ok) {
      PlayInterstitial(placement);
    } else {
      events.interstitialShowFailed.Invoke({NO_FILL, "The interstitial could not be shown"});
    }
  });
}

void MediationAdsLocal::PlayInterstitial(const std::string& placement) {
  ++interstitialShows;
  events.interstitialOpened.Invoke();
  events.interstitialShowSucceeded.Invoke();
  ReportImpression("interstitial", placement);
  _presenter->ShowInterstitial(placement, WhileAlive([this] { events.interstitialClosed.Invoke(); }));
}

void MediationAdsLocal::LoadRewarded(float delaySeconds) {
  Answering how = load;
  // The longer delay wins: with a load delay of 2 s, a retry waits 10 s; with 15 s, it waits 15.
  // Only the copy changes, so `load` keeps its setting.
  how.delaySeconds = std::max(how.delaySeconds, delaySeconds);
  Answer(how, [this](bool ok) {
    ++rewardedLoads;
    if (ok) {
      // A load that succeeds while a video is already waiting must not announce availability
      // twice.
      if (_rewardedAvailable) return;
      _rewardedAvailable = true;
      events.rewardedAvailabilityChanged.Invoke(true);
    } else {
      events.rewardedLoadFailed.Invoke(Refusal());
      // Retries have no limit; each reads `load` afresh, so a changed setting applies from the
      // next attempt.
      LoadRewarded(REWARDED_RETRY_SECONDS);
    }
  });
}

void MediationAdsLocal::ShowRewardedVideo(const std::string& placement) {
  if (!_rewardedAvailable) {
    Answer(Answering::Succeed(), [this](bool) { events.rewardedShowFailed.Invoke(Refusal()); });
    return;
  }
  _rewardedAvailable = false;
  Answer(show, [this, placement](bool ok) {
    if (ok) {
      PlayRewarded(placement);
    } else {
      events.rewardedShowFailed.Invoke({NO_FILL, "The video could not be shown"});
      LoadRewarded(0.0f);
    }
  });
}

void MediationAdsLocal::PlayRewarded(const std::string& placement) {
  ++rewardedShows;
  events.rewardedAvailabilityChanged.Invoke(false);
  events.rewardedOpened.Invoke();
  events.rewardedStarted.Invoke();
  ReportImpression("rewarded_video", placement);
  _presenter->ShowRewardedVideo(placement, WhileAlive([this, placement](VideoEnd end) {
    // A video left early gives no reward, but it still closes and loads the next one.
    if (end == VideoEnd::WatchedToEnd) {
      events.rewardedEnded.Invoke();
      events.rewarded.Invoke({placement, REWARD_NAME, 1});
    }
    events.rewardedClosed.Invoke();
    LoadRewarded(0.0f);
  }));
}

void MediationAdsLocal::ReportImpression(const std::string& format, const std::string& placement) {
  // The unit name is built from the format, so "rewarded_video" gives "local_rewarded_video". Both
  // events carry the same data.
  const ImpressionData data{AD_NETWORK, format, "local_" + format, placement, "ZZ", "", IMPRESSION_REVENUE};
  events.impressionSuccess.Invoke(data);
  events.impressionDataReady.Invoke(data);
}

}  // namespace services
