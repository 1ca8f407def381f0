// The object pool beyond what the boxes show: copies gone with their scene are skipped, and a
// copy made active by hand leaves the queue.
#include "Framework/CommonFeatures/SimplePool.h"

#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"

namespace {

using scene::GameObject;
using scene::SceneManager;

class SimplePoolTest : public frameworktest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    scene::Resources::Register("Tests/Coin", [](GameObject&) {});
    coin = scene::Resources::Load("Tests/Coin").Get();
    ASSERT_NE(coin, nullptr);
  }
  GameObject* coin = nullptr;
};

TEST_F(SimplePoolTest, ACopyDestroyedWithItsSceneIsSkippedAndANewOneMade) {
  SceneManager::Register(0, "Home", [](scene::Scene&) {});
  SceneManager::Register(1, "Gameplay", [](scene::Scene&) {});
  SceneManager::LoadFirstScene();
  Frames(1);
  SimplePool::Despawn(SimplePool::Spawn(*coin));
  SceneManager::LoadScene(1);
  Frames(2);
  GameObject& fresh = SimplePool::Spawn(*coin);
  EXPECT_EQ(fresh.Name(), "Coin (2)");
  EXPECT_TRUE(fresh.ActiveSelf());
  EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
}

TEST_F(SimplePoolTest, ACopyMadeActiveByHandLeavesTheQueue) {
  GameObject& copy = SimplePool::Spawn(*coin);
  SimplePool::Despawn(copy);
  SimplePool::Unqueue(copy);
  copy.SetActive(true);
  EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
  EXPECT_NE(&SimplePool::Spawn(*coin), &copy);
  // Closed again, it is queued once.
  SimplePool::Despawn(copy);
  EXPECT_EQ(SimplePool::GetStackCount(coin), 1);
}

}  // namespace
