#pragma once
// Where a local advertisement shows itself: an overlay drawn over the game, or, headless, a
// stand-in that plays it out by the clock. The presenter reports how the player left it.
#include <functional>
#include <string>

#include "engine/services/Answering.h"

namespace services {

enum class VideoEnd { WatchedToEnd, Skipped };

class IAdPresenter {
 public:
  virtual ~IAdPresenter() = default;
  virtual void ShowRewardedVideo(const std::string& placement, std::function<void(VideoEnd)> done) = 0;
  virtual void ShowInterstitial(const std::string& placement, std::function<void()> closed) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
};

// Plays each advertisement for a fixed stretch of real time and ends it as told: what a player
// who never touches the overlay would see, and what tests drive.
class TimedAdPresenter final : public IAdPresenter, private StandIn {
 public:
  static constexpr float VIDEO_SECONDS = 3.0f;
  static constexpr float INTERSTITIAL_SECONDS = 1.0f;

  void ShowRewardedVideo(const std::string& placement, std::function<void(VideoEnd)> done) override;
  void ShowInterstitial(const std::string& placement, std::function<void()> closed) override;
  void SetBannerVisible(bool visible) override { bannerVisible = visible; }

  VideoEnd videoEnd = VideoEnd::WatchedToEnd;
  float videoSeconds = VIDEO_SECONDS;
  float interstitialSeconds = INTERSTITIAL_SECONDS;
  bool bannerVisible = false;
  // Between a show and its end.
  bool showing = false;
};

}  // namespace services
