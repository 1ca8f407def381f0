/*
 * Builds the loading canvas, then attaches a LoadingManager that is given the slider and the
 * percentage text to work with. The caller keeps the returned manager, which lives on the canvas
 * object.
 */
#include "Scenes/LoadingScreen.h"

#include "Scenes/UiBuild.h"
#include "engine/ui/Slider.h"

namespace {

constexpr int OVER_EVERYTHING = 100;
// With the half second the full bar waits, a scene change takes one second.
constexpr float BAR_SECONDS = 0.5f;

}  // namespace

LoadingManager& BuildLoadingScreen() {
  using namespace UiBuild;
  ui::Canvas& canvas = Canvas("LoadingCanvas", OVER_EVERYTHING);
  scene::GameObject& root = canvas.GetGameObject();
  root.AddComponent<ui::CanvasGroup>();
  Image(Fill(root, "Backdrop"), "", float4(0.09f, 0.16f, 0.08f, 1.0f));
  Image(Rect(root, "Gardener", {0.5f, 0.5f}, {0.0f, 120.0f}, {128.0f, 128.0f}), "player_run_0").raycastTarget = false;
  Label(Rect(root, "LoadingTitle", {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 60.0f}), "Loading...", 40.0f, GOLD);

  ui::RectTransform& bar = Rect(root, "LoadingBar", {0.5f, 0.5f}, {0.0f, -70.0f}, {380.0f, 30.0f});
  Image(bar, "", INK).raycastTarget = false;
  ui::RectTransform& fill = Fill(bar.GetGameObject(), "LoadingBarFill");
  // Leaves 4 units of the dark bar showing around the fill as its frame.
  fill.Stretch(4.0f);
  Image(fill, "", GOLD).raycastTarget = false;
  ui::Slider& slider = bar.GetGameObject().AddComponent<ui::Slider>();
  slider.fillRect = fill;
  // The slider only displays progress; the player must not be able to drag it.
  slider.interactable = false;
  ui::Text& percent = Label(Rect(root, "LoadingPercent", {0.5f, 0.5f}, {0.0f, -120.0f}, {200.0f, 40.0f}), "", 28.0f);

  LoadingManager& loading = root.AddComponent<LoadingManager>();
  loading._timeLoad = BAR_SECONDS;
  // Set together with the other fields straight after the component is added, so that the manager
  // does not begin a load by itself when the scene starts.
  loading._loadOnStart = false;
  loading._slider = slider;
  loading._fillText = percent;
  return loading;
}
