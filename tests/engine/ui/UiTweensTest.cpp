/*
 * Checks that the UI tween shortcuts move their values on real time and let go of a destroyed
 * target. Each test starts its tweens, takes a zero-length step to fix the starting values, then
 * steps real seconds with no game time passing.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/SceneObjects.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace {

using namespace uitest;

class UiTweensTest : public UiTest {
 protected:
  // Real seconds while the game is paused: the UI's tweens run on real time by default.
  static void PausedStep(float seconds) { tween::Tweens::Advance(seconds, 0.0f); }
};

// Linear easing makes halfway values exact: after 0.5 of 1 second, white has moved half the way to
// (1, 0, 0, 0), giving (1, 0.5, 0.5, 0.5).
TEST_F(UiTweensTest, ShortcutsMoveTheirValuesOnRealTimeWhilePaused) {
  scene::GameObject& root = MakeCanvas().GetGameObject();
  ui::RectTransform& rect = Rect(root, "Panel", {0, 0}, {100, 100});
  scene::GameObject& object = rect.GetGameObject();
  ui::CanvasGroup& group = object.AddComponent<ui::CanvasGroup>();
  ui::Image& image = object.AddComponent<ui::Image>();
  image.fillAmount = 0.0f;
  ui::Text& text = Rect(object, "Label", {0, 0}, {100, 40}).GetGameObject().AddComponent<ui::Text>();

  ui::Fade(group, 0.0f, 1.0f).SetEase(tween::Ease::Linear);
  ui::FillTo(image, 1.0f, 1.0f).SetEase(tween::Ease::Linear);
  ui::Recolor(text, float4(1.0f, 0.0f, 0.0f, 0.0f), 1.0f).SetEase(tween::Ease::Linear);
  ui::MoveAnchored(rect, {100.0f, -50.0f}, 1.0f).SetEase(tween::Ease::Linear);
  PausedStep(0.0f);  // the first step lays down where each starts
  PausedStep(0.5f);
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
  EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
  EXPECT_EQ(text.color, float4(1.0f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(rect.anchoredPosition, float2(50.0f, -25.0f));
  // Lasts half a second, so it ends on the same step as the four one-second tweens, and the active
  // count can be expected to reach zero.
  ui::Fade(image, 0.25f, 0.5f).SetEase(tween::Ease::Linear);
  PausedStep(0.0f);
  PausedStep(0.5f);
  EXPECT_FLOAT_EQ(image.color.a, 0.25f) << "an image's alpha alone";
  EXPECT_EQ(float3(image.color), float3(1.0f));
  EXPECT_EQ(tween::Tweens::ActiveCount(), 0u);
}

TEST_F(UiTweensTest, ADestroyedGraphicDropsItsTweenUntouched) {
  scene::GameObject& root = MakeCanvas().GetGameObject();
  ui::Image& image = Rect(root, "Bar", {0, 0}, {100, 10}).GetGameObject().AddComponent<ui::Image>();
  // One second long, so it would still be writing to the image at the half-second step below if it
  // were not dropped.
  ui::FillTo(image, 0.0f, 1.0f);
  PausedStep(0.0f);
  // The image reference dangles once the frame has run, so nothing after that may use it.
  scene::Destroy(image.GetGameObject());
  app->RunFrame();  // removed at the end of the frame
  PausedStep(0.5f);
  EXPECT_EQ(tween::Tweens::ActiveCount(), 0u) << "dropped; the sanitizer would catch a write to the freed image";
}

}  // namespace
