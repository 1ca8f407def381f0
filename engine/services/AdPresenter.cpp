/*
 * Plays advertisements without drawing, as delayed answers from StandIn that end by calling the
 * caller back.
 */
#include "engine/services/AdPresenter.h"

namespace services {

void TimedAdPresenter::ShowRewardedVideo(const std::string& /*placement*/, std::function<void(VideoEnd)> done) {
  showing = true;
  Answer(Answering::Slow(videoSeconds), [this, done = std::move(done)](bool) {
    // Cleared before the callback, so an advertisement started inside it keeps its own showing
    // flag. The outcome is read at this point, so videoEnd may still be changed while the video
    // plays.
    showing = false;
    done(videoEnd);
  });
}

void TimedAdPresenter::ShowInterstitial(const std::string& /*placement*/, std::function<void()> closed) {
  showing = true;
  Answer(Answering::Slow(interstitialSeconds), [this, closed = std::move(closed)](bool) {
    showing = false;
    closed();
  });
}

}  // namespace services
