/*
 * Builds the loading canvas and returns its canvas group, through which the whole overlay can be
 * faded at once, together with the bar's fill image. It adds no component that moves either, so
 * driving the bar and the fade is left to the caller.
 */
#include "Scenes/LoadingOverlay.h"

#include "Scenes/UiBuild.h"

namespace {

constexpr int OVER_EVERYTHING = 100;

}  // namespace

LoadingOverlay BuildLoadingOverlay() {
  using namespace UiBuild;
  ui::Canvas& canvas = Canvas("LoadingCanvas", OVER_EVERYTHING);
  scene::GameObject& root = canvas.GetGameObject();
  ui::CanvasGroup& group = root.AddComponent<ui::CanvasGroup>();
  Image(Fill(root, "Backdrop"), "", float4(0.09f, 0.16f, 0.08f, 1.0f));
  Image(Rect(root, "Gardener", {0.5f, 0.5f}, {0.0f, 120.0f}, {128.0f, 128.0f}), "player_run_0").raycastTarget = false;
  Label(Rect(root, "LoadingTitle", {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 60.0f}), "Loading...", 40.0f, GOLD);
  ui::RectTransform& bar = Rect(root, "LoadingBar", {0.5f, 0.5f}, {0.0f, -70.0f}, {380.0f, 30.0f});
  ui::Image& fill = Bar(bar, INK, GOLD, 4.0f);
  return {group, fill};
}
