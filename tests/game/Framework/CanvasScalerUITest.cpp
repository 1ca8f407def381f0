// The canvas's match by its shape, and the debug panel's read-outs.
#include "Framework/Scripts/UI/CanvasScalerUI.h"

#include <gtest/gtest.h>

#include "Framework/CommonFeatures/ReviewInappBox.h"
#include "FrameworkTest.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

class CanvasScalerUITest : public frameworktest::FrameworkTest {
 protected:
  // A canvas on a screen of this size, its scaler at `editorMatch` before the rule runs.
  static float MatchOn(float2 screen, bool autoScale = true, float editorMatch = 0.5f) {
    // The screen size has to be known before the scaler rule is added, since the rule picks the
    // match from it.
    ui::Canvas::SetLastScreen(screen);
    scene::GameObject& object = scene::GameObject::Create("Canvas");
    object.AddComponent<ui::RectTransform>();
    object.AddComponent<ui::Canvas>();
    auto& scaler = object.AddComponent<ui::CanvasScaler>();
    scaler.matchWidthOrHeight = editorMatch;
    // The flag is set on a loose copy because the rule has already run by the time AddComponent
    // returns: the match is read straight after, with no frame played.
    CanvasScalerUI unplaced;
    unplaced.AutoScale = autoScale;
    object.AddComponent<CanvasScalerUI>(unplaced);
    return scaler.matchWidthOrHeight;
  }
};

TEST_F(CanvasScalerUITest, WideScreensMatchHeightAndOthersWidth) {
  // The limit lies at a width of twice the height, which itself counts as wide: 2160 x 1080 gives
  // 1, while 1920 x 1080, about 1.78, gives 0. A height of zero gives 1 as well, even with no
  // width.
  const struct {
    float2 screen;
    float match;
  } cases[] = {
      {{2400, 1080}, 1.0f}, {{1920, 1080}, 0.0f}, {{2160, 1080}, 1.0f}, {{1080, 1920}, 0.0f}, {{0, 0}, 1.0f}, {{800, 0}, 1.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchOn(c.screen), c.match) << c.screen.x << " x " << c.screen.y;
  // With the rule off the scaler keeps 0.5, a value the rule gives for none of the screens above.
  EXPECT_EQ(MatchOn({2400, 1080}, false, 0.5f), 0.5f);
}

#if HH_DEBUG_PANEL
TEST_F(CanvasScalerUITest, TheDebugPanelShowsRemoteDefaultsAndTheClockWithoutLeadingZeros) {
  // Set before the clock is added, so that the clock finds a loopback address in the settings.
  settings::Shared().SetString(GlobalTimeScript::API_URL_KEY, "http://127.0.0.1:9/api/ip");
  scene::GameObject& object = scene::GameObject::Create("Panel");
  auto& clock = object.AddComponent<GlobalTimeScript>();
  CanvasScalerUI& panel = object.AddComponent<CanvasScalerUI>();
  panel.txt = &object.CreateChild("Txt").AddComponent<ui::Text>();
  panel.txt2 = &object.CreateChild("Txt2").AddComponent<ui::Text>();
  panel.globalTime = &clock;
  panel.SetText();
  EXPECT_EQ(panel.txt->text, "xxx");
  EXPECT_EQ(panel.txt2->text, "False");
  // The parts are printed as plain numbers, day before month: 09:05 on 7 March 2025 becomes "9 :
  // 5" and "7/3/2025".
  GlobalTimeScript::SetCurrentDateTime(localdatetime::Make(2025, 3, 7, 9, 5, 0));
  panel.GetTimeSpamp();
  EXPECT_EQ(panel.txt->text, "9 : 5");
  EXPECT_EQ(panel.txt2->text, "7/3/2025");
  Frames(2);
}

TEST_F(CanvasScalerUITest, TheTestPopupOpensTheRatingBox) {
  CanvasScalerUI& panel = scene::GameObject::Create("Panel").AddComponent<CanvasScalerUI>();
  panel.testpopup();
  // The popup call hands nothing back, so the box is searched for in the scene. ActiveInHierarchy
  // also requires its parents to be active.
  ReviewInappBox* box = scene::FindObjectOfType<ReviewInappBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->GetGameObject().ActiveInHierarchy());
}
#endif

}  // namespace
