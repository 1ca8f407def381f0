// Boxes open from their pool and go back to it: names, reuse in order, the close action once,
// and objects no pool made.
#include "Framework/CommonFeatures/BaseBox.h"

#include <gtest/gtest.h>

#include "Framework/CommonFeatures/GDPRBox.h"
#include "Framework/CommonFeatures/NoInternetBox.h"
#include "Framework/Scripts/Common/DataManager.h"
#include "FrameworkTest.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObjects.h"

namespace {

class PopupBoxTest : public frameworktest::FrameworkTest {};

TEST_F(PopupBoxTest, BoxesAreNumberedPerTemplateAndAClosedOneIsReusedFirst) {
  NoInternetBox* first = BaseBox<NoInternetBox>::Create();
  NoInternetBox* second = BaseBox<NoInternetBox>::Create();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetGameObject().Name(), "NoInternetBox (1)");
  EXPECT_EQ(second->GetGameObject().Name(), "NoInternetBox (2)");
  first->Close();
  second->Close();
  const scene::GameObject* prefab = scene::Resources::Load("Prefabs/Boxes/NoInternetBox").Get();
  EXPECT_EQ(SimplePool::GetStackCount(prefab), 2);
  EXPECT_EQ(BaseBox<NoInternetBox>::Create(), first);
  EXPECT_EQ(BaseBox<NoInternetBox>::Create(), second);
  EXPECT_EQ(SimplePool::GetStackCount(prefab), 0);
}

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
  EXPECT_EQ(box.mainPanel->GetGameObject().transform.localScale, float3(0.0f));
  EXPECT_EQ(box.popupCanvas->sortingLayerName, BaseBox<>::POPUP_LAYER);
}

TEST_F(PopupBoxTest, EitherConsentAnswerIsRememberedClosesTheBoxAndRunsTheOpenersAction) {
  for (const bool agree : {true, false}) {
    SCOPED_TRACE(agree);
    DataManager::SetIsShowedGDPRPopup(false);
    GDPRBox& box = *BaseBox<GDPRBox>::Create();
    int ran = 0;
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
  scene::Destroy(*made[0]);
  EXPECT_EQ(&SimplePool::Spawn(prefab), made[1]);
  core::LogCapture logged;
  scene::GameObject& stranger = scene::GameObject::Create("Stranger");
  SimplePool::Despawn(stranger);
  EXPECT_TRUE(logged.Contains("Object 'Stranger' wasn't spawned from a pool. Destroying it instead."));
  EXPECT_TRUE(stranger.IsMarkedForDestroy());
}

}  // namespace
