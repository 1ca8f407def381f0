/*
 * Builds advertisement canvases from overlay parts and runs them through an AdScreen component on
 * the canvas root. AdScreen counts unscaled time in Update, and both the clock and the buttons
 * finish through End, which reports the outcome once. The rewarded video and the interstitial
 * share this component and differ in which of its Refs they fill in. The banner has no AdScreen
 * and stays until it is hidden or its canvas is destroyed.
 */
#include "engine/services/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/SceneObjects.h"
#include "engine/services/OverlayParts.h"

namespace services {
namespace {

using namespace overlay;

constexpr float BAR_WIDTH = 420.0f;

// A full-screen advertisement's frame: shade, title and the line under it.
scene::GameObject& Screen(const char* title, const std::string& line) {
  scene::GameObject& root = Canvas("AdOverlay", AdOverlay::SORTING_ORDER);
  ui::RectTransform& shade = Part(root, "Shade", {0.0f, 0.0f}, {0.0f, 0.0f});
  shade.Stretch();
  Fill(shade.GetGameObject(), float4(0.04f, 0.05f, 0.08f, 0.96f));
  Label(root, "Title", title, {0.0f, 330.0f}, {480.0f, 80.0f}, 46.0f, ACCENT).bold = true;
  Label(root, "Line", line, {0.0f, 250.0f}, {460.0f, 80.0f}, 26.0f, INK);
  scene::GameObject& stage = Part(root, "Stage", {0.0f, 20.0f}, {440.0f, 300.0f}).GetGameObject();
  Fill(stage, PANEL);
  Label(stage, "Product", "Your product here", {0.0f, 0.0f}, {400.0f, 100.0f}, 38.0f, INK).bold = true;
  return root;
}

}  // namespace

void AdScreen::Update() {
  _elapsed += core::Time::UnscaledDeltaTime();
  // Refs that were not set read as empty, so one Update serves both kinds of screen: the
  // interstitial has no bar or count, and the rewarded video has no close button.
  if (ui::Image* fill = bar.Get()) fill->fillAmount = std::min(1.0f, _elapsed / _seconds);
  if (ui::Text* label = count.Get()) {
    // Rounded up, so the count reaches 0 only when the time is over: with 5 seconds and 1.2
    // elapsed, 3.8 remain and "4 s" is shown.
    label->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, _seconds - _elapsed)))) + " s";
  }
  if (ui::Button* button = close.Get()) button->GetGameObject().SetActive(_elapsed >= _closableAfter);
  // Kept last because End marks this component's own object for destruction and runs the caller's
  // callback.
  if (_elapsed >= _seconds) End(VideoEnd::WatchedToEnd);
}

void AdScreen::End(VideoEnd end) {
  // An empty callback means the screen has already ended, so a click in the same frame as the
  // time-out does not report twice.
  if (!_done) return;
  // The callback is moved out before it is called, which leaves the member empty if End is entered
  // again. The canvas is marked for destruction first, so a callback that opens another
  // advertisement does so with this one already on its way out.
  auto done = std::exchange(_done, nullptr);
  scene::Destroy(GetGameObject());
  done(end);
}

void AdOverlay::ShowRewardedVideo(const std::string& placement, std::function<void(VideoEnd)> done) {
  scene::GameObject& root = Screen("Rewarded video", "Watch to the end for your reward (" + placement + ")");
  // The close delay of 0 has no effect here because the close Ref is left unset; Skip works from
  // the first frame.
  AdScreen& screen = root.AddComponent<AdScreen>(videoSeconds, 0.0f, std::move(done));
  scene::GameObject& track = Part(root, "Bar", {0.0f, -170.0f}, {BAR_WIDTH, 18.0f}).GetGameObject();
  Fill(track, float4(0.25f, 0.25f, 0.3f, 1.0f));
  ui::RectTransform& progress = Part(track, "Fill", {0.0f, 0.0f}, {0.0f, 0.0f});
  progress.Stretch();
  ui::Image& fill = Fill(progress.GetGameObject(), ACCENT);
  fill.type = ui::ImageType::Filled;
  fill.fillAmount = 0.0f;
  screen.bar = fill;
  screen.count = Label(root, "Count", "", {0.0f, -210.0f}, {200.0f, 40.0f}, 26.0f, INK);
  // The button holds a Ref and not a pointer, so a click that comes after the screen is destroyed
  // finds nothing and does nothing.
  scene::Ref<AdScreen> self(screen);
  TextButton(root, "Skip", "Skip", {0.0f, -300.0f}, {220.0f, 70.0f}, INK, [self] {
    if (AdScreen* s = self.Get()) s->End(VideoEnd::Skipped);
  });
}

void AdOverlay::ShowInterstitial(const std::string& placement, std::function<void()> closed) {
  scene::GameObject& root = Screen("Advertisement", placement);
  // The wrapper drops the VideoEnd value, so closing early and running the full time both simply
  // call closed.
  AdScreen& screen = root.AddComponent<AdScreen>(INTERSTITIAL_SECONDS, INTERSTITIAL_CLOSABLE_AFTER,
                                                 [closed = std::move(closed)](VideoEnd) { closed(); });
  scene::Ref<AdScreen> self(screen);
  ui::Button& close = TextButton(root, "Close", "Close", {0.0f, -300.0f}, {220.0f, 70.0f}, INK, [self] {
    if (AdScreen* s = self.Get()) s->End(VideoEnd::Skipped);
  });
  // Hidden from the start, before any Update has run. AdScreen shows it once 1.5 seconds have
  // passed; left alone, the screen ends by itself at 6.
  close.GetGameObject().SetActive(false);
  screen.close = close;
}

void AdOverlay::SetBannerVisible(bool visible) {
  if (!visible) {
    scene::Destroy(_banner);
    _banner.Reset();
    return;
  }
  // The Ref turns empty if the banner's canvas is destroyed elsewhere, so the next call builds a
  // new one, while repeated calls with a live banner change nothing.
  if (_banner) return;
  // One below the full-screen advertisements, 29999 against 30000, so they cover the banner.
  scene::GameObject& root = Canvas("AdBanner", SORTING_ORDER - 1);
  ui::RectTransform& strip = Part(root, "Strip", {0.0f, 0.0f}, {0.0f, 64.0f});
  // The anchors span the full width at the bottom edge, so the width of 0 adds nothing to that
  // span, and the bottom pivot makes the strip rise 64 units from the edge.
  strip.anchorMin = {0.0f, 0.0f};
  strip.anchorMax = {1.0f, 0.0f};
  strip.pivot = {0.5f, 0.0f};
  Fill(strip.GetGameObject(), PANEL);
  Label(strip.GetGameObject(), "Text", "Advertisement", {0.0f, 0.0f}, {500.0f, 50.0f}, 24.0f, ACCENT);
  _banner = root;
}

}  // namespace services
