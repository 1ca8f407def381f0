#pragma once
// Local advertisements drawn over the game. A rewarded video runs its seconds with a bar and a
// count, and can be skipped at any time (no reward); an interstitial can be closed after a
// moment; the banner is a strip along the bottom. They run on real time, so they play while
// the game is paused.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/services/AdPresenter.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace services {

// One advertisement on the screen; it ends itself and destroys its canvas.
class AdScreen final : public scene::Component {
 public:
  AdScreen(float seconds, float closableAfter, std::function<void(VideoEnd)> done)
      : _seconds(seconds), _closableAfter(closableAfter), _done(std::move(done)) {}
  AdScreen(const AdScreen&) = delete;

  void Update() override;
  void End(VideoEnd end);

  scene::Ref<ui::Image> bar;
  scene::Ref<ui::Text> count;
  scene::Ref<ui::Button> close;

 private:
  float _seconds;
  float _closableAfter;
  float _elapsed = 0.0f;
  std::function<void(VideoEnd)> _done;
};

class AdOverlay final : public IAdPresenter {
 public:
  static constexpr float VIDEO_SECONDS = 5.0f;
  static constexpr float INTERSTITIAL_SECONDS = 6.0f;
  static constexpr float INTERSTITIAL_CLOSABLE_AFTER = 1.5f;
  static constexpr int SORTING_ORDER = 30000;

  void ShowRewardedVideo(const std::string& placement, std::function<void(VideoEnd)> done) override;
  void ShowInterstitial(const std::string& placement, std::function<void()> closed) override;
  void SetBannerVisible(bool visible) override;

  float videoSeconds = VIDEO_SECONDS;

 private:
  scene::Ref<scene::GameObject> _banner;
};

}  // namespace services
