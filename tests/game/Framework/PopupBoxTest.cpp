// Boxes open from their pool and go back to it: names, reuse in order, the close action once,
// and objects no pool made.
#include "Framework/CommonFeatures/BaseBox.h"

#include <gtest/gtest.h>

#include "Framework/CommonFeatures/GDPRBox.h"
#include "Framework/CommonFeatures/NoInternetBox.h"
#include "Framework/Scripts/Common/DataManager.h"
#include "FrameworkTest.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObjects.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

class PopupBoxTest : public frameworktest::FrameworkTest {};

// Boxes come back in the order they were closed, first before second, so the pool hands copies out
// as a queue, although its counter is called GetStackCount. The number in a box's name is fixed
// when the copy is made, and reuse makes no third copy.
TEST_F(PopupBoxTest, BoxesAreNumberedPerTemplateAndAClosedOneIsReusedFirst) {
  NoInternetBox* first = BaseBox<NoInternetBox>::Create();
  NoInternetBox* second = BaseBox<NoInternetBox>::Create();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetGameObject().Name(), "NoInternetBox (1)");
  EXPECT_EQ(second->GetGameObject().Name(), "NoInternetBox (2)");
  first->Close();
  second->Close();
  // The count is kept per template object, so this lookup must give the same prefab that Create
  // spawned from; otherwise it would read 0 instead of 2.
  const scene::GameObject* prefab = scene::Resources::Load("Prefabs/Boxes/NoInternetBox").Get();
  EXPECT_EQ(SimplePool::GetStackCount(prefab), 2);
  EXPECT_EQ(BaseBox<NoInternetBox>::Create(), first);
  EXPECT_EQ(BaseBox<NoInternetBox>::Create(), second);
  EXPECT_EQ(SimplePool::GetStackCount(prefab), 0);
}

// The second Close finds the box already closed, so it neither runs the action again nor adds
// another queue entry. A duplicate entry would let two later Create calls hand out the same box.
TEST_F(PopupBoxTest, TheCloseActionRunsOncePerSettingAndABoxIsQueuedOnce) {
  NoInternetBox& box = *BaseBox<NoInternetBox>::Create();
  int closed = 0;
  box.OnCloseBox = [&] { ++closed; };
  box.Close();
  box.Close();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(SimplePool::GetStackCount(scene::Resources::Load("Prefabs/Boxes/NoInternetBox").Get()), 1);
}

TEST_F(PopupBoxTest, TheAppearAnimationGrowsThePanelFromNothing) {
  NoInternetBox& box = *BaseBox<NoInternetBox>::Create();
  ASSERT_TRUE(box.mainPanel);
  // No frame has run since Create, so this reads the start value of the growth, which opening the
  // box must set at once.
  EXPECT_EQ(box.mainPanel->GetGameObject().transform.localScale, float3(0.0f));
  EXPECT_EQ(box.popupCanvas->sortingLayerName, BaseBox<>::POPUP_LAYER);
}

// A template whose panel carries its own appear animation (authored on game time) plays that one,
// on real time, instead of the built-in growth: it appears while the game is paused.
TEST_F(PopupBoxTest, APanelWithItsOwnAppearAnimationPlaysItOnRealTimeInsteadOfTheBuiltInOne) {
  tween::Tweens::Attach(*app);
  scene::Resources::Register("Tests/AuthoredBox", [](scene::GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::Canvas>();
    scene::GameObject& panel = root.CreateChild("MainPanel");
    auto& appear = panel.AddComponent<tween::TweenAnimation>();
    // The template asks for Scaled time here, so the Real mode read back further down can come
    // only from opening the box.
    appear.settings = {float3(0.5f), float3(1.0f), 0.5f, tween::Ease::Linear, 1, tween::LoopMode::Restart, 0.0f,
                       tween::TimeMode::Scaled};
    root.AddComponent<NoInternetBox>().mainPanel = &panel.AddComponent<ui::RectTransform>();
  });
  // With the time scale at 0, an animation left on game time would stay at its start of 0.5 and
  // the later check for 1.0 would fail.
  core::Time::SetTimeScale(0.0f);
  NoInternetBox& box = *BaseBox<NoInternetBox>::Create("Tests/AuthoredBox");
  ASSERT_TRUE(box.mainPanel);
  scene::GameObject& panel = box.mainPanel->GetGameObject();
  EXPECT_FALSE(box.isAnim);
  const auto* appear = panel.GetComponent<tween::TweenAnimation>();
  ASSERT_NE(appear, nullptr);
  EXPECT_EQ(appear->settings.timeMode, tween::TimeMode::Real);
  EXPECT_EQ(panel.transform.localScale, float3(0.5f)) << "its own start, not the built-in's nothing";
  Frames(60);
  EXPECT_EQ(panel.transform.localScale, float3(1.0f)) << "grown on real time while the game stands";
  // Shown again from the pool, it plays again.
  box.Close();
  // The panel stood at 1.0 when the box closed, so reading 0.5 shows that reopening puts the
  // animation back to its start before a frame runs.
  ASSERT_EQ(BaseBox<NoInternetBox>::Create("Tests/AuthoredBox"), &box);
  EXPECT_EQ(panel.transform.localScale, float3(0.5f));
}

TEST_F(PopupBoxTest, EitherConsentAnswerIsRememberedClosesTheBoxAndRunsTheOpenersAction) {
  for (const bool agree : {true, false}) {
    SCOPED_TRACE(agree);
    // The answer is stored outside the box, so it is cleared for each pass; without this the
    // second pass would see the flag left by the first.
    DataManager::SetIsShowedGDPRPopup(false);
    GDPRBox& box = *BaseBox<GDPRBox>::Create();
    int ran = 0;
    // The action holds a reference to a counter that lives for one pass, and the pool can hand the
    // same box to the next pass. Each opening therefore sets its own action before a button is
    // pressed.
    box.SetAction([&] { ++ran; });
    agree ? box.OnClickAgree() : box.OnClikNoAgree();
    EXPECT_TRUE(DataManager::IsShowedGDPRPopup());
    EXPECT_FALSE(box.GetGameObject().ActiveSelf());
    EXPECT_EQ(ran, 1);
  }
}

TEST_F(PopupBoxTest, PoolsPreloadSkipTheDestroyedAndDestroyWhatTheyDidNotMake) {
  scene::GameObject& prefab = scene::GameObject::Create("Coin");
  EXPECT_EQ(SimplePool::GetStackCount(&prefab), 0);
  EXPECT_EQ(SimplePool::GetStackCount(nullptr), 0);
  const std::vector<scene::GameObject*> made = SimplePool::Preload(prefab, 3);
  EXPECT_EQ(SimplePool::GetStackCount(&prefab), 3);
  // No frame runs between this and the next Spawn, so the destroyed copy's entry is still at the
  // front of the queue. Spawn has to pass over it and give made[1].
  scene::Destroy(*made[0]);
  EXPECT_EQ(&SimplePool::Spawn(prefab), made[1]);
  core::LogCapture logged;
  scene::GameObject& stranger = scene::GameObject::Create("Stranger");
  SimplePool::Despawn(stranger);
  EXPECT_TRUE(logged.Contains("Object 'Stranger' wasn't spawned from a pool. Destroying it instead."));
  // Destroying marks the object and leaves it in place for now, which is why the reference can
  // still be read here.
  EXPECT_TRUE(stranger.IsMarkedForDestroy());
}

}  // namespace
