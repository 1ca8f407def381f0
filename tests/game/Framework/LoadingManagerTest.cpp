// The loading screen: consent first on a first launch, then the gameplay scene held back until
// the bar is full and half a second more; and a screen over its own scene's start, hidden once
// consent is settled and shown again to load the next scene.
#include "Framework/Scripts/Common/LoadingManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Framework/CommonFeatures/GDPRBox.h"
#include "Framework/Scripts/Common/DataManager.h"
#include "FrameworkTest.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using scene::SceneManager;

class LoadingManagerTest : public frameworktest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    SceneManager::Register(0, "Loading", [](scene::Scene&) {});
    SceneManager::Register(1, "Gameplay", [](scene::Scene&) {});
    SceneManager::LoadFirstScene();
    Frames(1);
  }
  LoadingManager& Screen(float timeLoad) {
    scene::GameObject& object = scene::GameObject::Create("Loading");
    auto& bar = object.CreateChild("Bar").AddComponent<ui::Slider>();
    auto& text = object.CreateChild("Percent").AddComponent<ui::Text>();
    LoadingManager& screen = object.AddComponent<LoadingManager>();
    screen._timeLoad = timeLoad;
    screen._slider = &bar;
    screen._fillText = &text;
    return screen;
  }
  static bool InGameplay() { return SceneManager::GetActiveScene().Name() == "Gameplay"; }
  // Frames until the gameplay scene is active; how many it took.
  int FramesToGameplay() {
    for (int frames = 1; frames <= 1000; ++frames) {
      Frames(1);
      if (InGameplay()) return frames;
    }
    return -1;
  }
};

TEST_F(LoadingManagerTest, AFirstLaunchWaitsForConsentThenActivatesHalfASecondAfterAFullBar) {
  LoadingManager& screen = Screen(2.0f);
  Frames(60);
  GDPRBox* box = scene::FindObjectOfType<GDPRBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(InGameplay());
  EXPECT_EQ(screen._fillValue, 0.0f);
  box->OnClickAgree();
  EXPECT_TRUE(DataManager::IsShowedGDPRPopup());
  EXPECT_FALSE(box->GetGameObject().ActiveSelf());
  const int frames = FramesToGameplay();
  // 2 s of bar and 0.5 s of waiting at 60 frames a second, and a frame or so for each hand-over
  // (the load's first progress, the wait's end, the activation).
  EXPECT_GE(frames, 150);
  EXPECT_LE(frames, 156);
  EXPECT_TRUE(DataManager::InGame);
}

TEST_F(LoadingManagerTest, ALaterLaunchLoadsAtOnceAndTheTextIsTheTruncatedPercent) {
  DataManager::SetIsShowedGDPRPopup(true);
  LoadingManager& screen = Screen(2.0f);
  ui::Text& text = *screen._fillText;
  Frames(61);
  EXPECT_EQ(scene::FindObjectOfType<GDPRBox>(), nullptr);
  EXPECT_EQ(text.text, std::to_string(static_cast<int>(screen._fillValue * 100.0f)) + "%");
  EXPECT_GT(screen._fillValue, 0.45f);
  EXPECT_LT(screen._fillValue, 0.55f);
  EXPECT_NEAR(screen._slider->Value(), screen._fillValue, 1e-6f);
  EXPECT_GT(FramesToGameplay(), 60);
}

TEST_F(LoadingManagerTest, NoFillTimeFillsTheBarAtOnceAndStillActivates) {
  DataManager::SetIsShowedGDPRPopup(true);
  LoadingManager& screen = Screen(0.0f);
  Frames(3);
  EXPECT_EQ(screen._fillValue, 1.0f);
  EXPECT_EQ(screen._fillText->text, "100%");
  const int frames = FramesToGameplay();
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 36);
  EXPECT_TRUE(DataManager::InGame);
}

TEST_F(LoadingManagerTest, AFirstLaunchWithoutAConsentBoxStillLoads) {
  scene::Resources::Register("Prefabs/Boxes/GDPRBox", [](scene::GameObject&) { throw std::runtime_error("broken"); });
  Screen(0.0f);
  EXPECT_GT(FramesToGameplay(), 0);
  EXPECT_FALSE(DataManager::IsShowedGDPRPopup()) << "not asked, so asked again next launch";
}

// With the tweens stepped, for the fade.
class CoveringLoadingScreenTest : public LoadingManagerTest {
 protected:
  void SetUp() override {
    LoadingManagerTest::SetUp();
    tween::Tweens::Attach(*app);
  }
};

TEST_F(CoveringLoadingScreenTest, HoldsUntilConsentThenHidesAndComesBackToLoad) {
  LoadingManager& screen = Screen(0.5f);
  screen._loadOnStart = false;
  auto& group = screen.GetGameObject().AddComponent<ui::CanvasGroup>();
  Frames(1);
  EXPECT_EQ(screen._fillText->text, "100%") << "its scene is already built";
  screen.FadeOut();
  Frames(60);
  EXPECT_EQ(group.alpha, 1.0f) << "held while the consent box waits";
  EXPECT_FALSE(InGameplay());
  GDPRBox* box = scene::FindObjectOfType<GDPRBox>();
  ASSERT_NE(box, nullptr);
  box->OnClikNoAgree();
  Frames(20);
  EXPECT_FALSE(group.blocksRaycasts) << "a fading screen lets taps through, even if game time stops";
  Frames(20);
  EXPECT_FALSE(screen.GetGameObject().ActiveSelf()) << "faded out in half a second, then hidden";
  EXPECT_FALSE(InGameplay());

  screen.LoadScene(1);
  EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_TRUE(group.blocksRaycasts);
  EXPECT_LT(screen._fillValue, 0.1f);
  screen.FadeOut();  // too late: a loading screen stays up until the next scene replaces it
  const int frames = FramesToGameplay();
  EXPECT_GE(frames, 60);
  EXPECT_LE(frames, 63);
  EXPECT_TRUE(DataManager::InGame);
}

}  // namespace
