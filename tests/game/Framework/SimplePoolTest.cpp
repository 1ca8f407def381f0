// The object pool: copies named in order, reused first in first out, copies gone with their
// scene skipped, and objects it did not make destroyed with a word in the log.
#include "Framework/CommonFeatures/SimplePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/core/Log.h"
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

TEST_F(SimplePoolTest, CopiesAreNumberedAndReusedFirstInFirstOut) {
  GameObject& first = SimplePool::Spawn(*coin);
  GameObject& second = SimplePool::Spawn(*coin);
  EXPECT_EQ(first.Name(), "Coin (1)");
  EXPECT_EQ(second.Name(), "Coin (2)");
  SimplePool::Despawn(first);
  SimplePool::Despawn(second);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_EQ(SimplePool::GetStackCount(coin), 2);

  EXPECT_EQ(&SimplePool::Spawn(*coin), &first);
  EXPECT_EQ(&SimplePool::Spawn(*coin), &second);
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
  // Numbers are never handed out twice.
  EXPECT_EQ(SimplePool::Spawn(*coin).Name(), "Coin (3)");
}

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

TEST_F(SimplePoolTest, DespawningTwiceQueuesOnceAndAStrangerIsDestroyed) {
  core::LogCapture logged;
  GameObject& copy = SimplePool::Spawn(*coin);
  SimplePool::Despawn(copy);
  SimplePool::Despawn(copy);
  EXPECT_EQ(SimplePool::GetStackCount(coin), 1);
  EXPECT_FALSE(logged.Contains("wasn't spawned"));

  GameObject& stranger = GameObject::Create("Stranger");
  scene::Ref<GameObject> watch(&stranger);
  SimplePool::Despawn(stranger);
  Frames(1);
  EXPECT_TRUE(logged.Contains("Object 'Stranger' wasn't spawned from a pool. Destroying it instead."));
  EXPECT_FALSE(watch);
}

TEST_F(SimplePoolTest, PreloadLeavesTheCopiesQueuedAndAnUnknownTemplateCountsNone) {
  EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
  EXPECT_EQ(SimplePool::GetStackCount(nullptr), 0);
  const std::vector<GameObject*> made = SimplePool::Preload(*coin, 3);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(SimplePool::GetStackCount(coin), 3);
  for (GameObject* copy : made) EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(&SimplePool::Spawn(*coin), made[0]);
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
