// The object pool beyond what the boxes show: copies gone with their scene are skipped, and a
// copy made active by hand leaves the queue.
#include "Framework/CommonFeatures/SimplePool.h"

#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/RectTransform.h"

namespace {

using scene::GameObject;
using scene::SceneManager;

// Each test starts with a newly registered, empty template. The pointer to it serves both as what
// to spawn and as the key for asking how many copies wait.
class SimplePoolTest : public frameworktest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    scene::Resources::Register("Tests/Coin", [](GameObject&) {});
    coin = scene::Resources::Load("Tests/Coin").Get();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may dereference
    // the pointer without checking it.
    ASSERT_NE(coin, nullptr);
  }
  GameObject* coin = nullptr;
};

TEST_F(SimplePoolTest, ACopyDestroyedWithItsSceneIsSkippedAndANewOneMade) {
  SceneManager::Register(0, "Home", [](scene::Scene&) {});
  SceneManager::Register(1, "Gameplay", [](scene::Scene&) {});
  SceneManager::LoadFirstScene();
  Frames(1);
  // The copy is queued while Home is loaded and belongs to that scene, so loading Gameplay
  // destroys it and leaves a dead entry in the pool.
  SimplePool::Despawn(SimplePool::Spawn(*coin));
  SceneManager::LoadScene(1);
  Frames(2);
  GameObject& fresh = SimplePool::Spawn(*coin);
  // The number counts copies made, not copies alive: the lost one was 1, so its replacement is 2.
  // The count of 0 below shows the dead entry was dropped as well.
  EXPECT_EQ(fresh.Name(), "Coin (2)");
  EXPECT_TRUE(fresh.ActiveSelf());
  EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
}

TEST_F(SimplePoolTest, ACopyMadeActiveByHandLeavesTheQueue) {
  GameObject& copy = SimplePool::Spawn(*coin);
  SimplePool::Despawn(copy);
  // Without this step the copy would be active and still queued, and the next Spawn could hand out
  // an object already in use.
  SimplePool::Unqueue(copy);
  copy.SetActive(true);
  EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
  EXPECT_NE(&SimplePool::Spawn(*coin), &copy);
  // Closed again, it is queued once.
  SimplePool::Despawn(copy);
  EXPECT_EQ(SimplePool::GetStackCount(coin), 1);
}

TEST_F(SimplePoolTest, AComponentTemplateSpawnsWithATagOrUnderAParentAndHandsBackTheCopysComponent) {
  scene::Resources::Register("Tests/Panel", [](GameObject& root) { root.AddComponent<ui::RectTransform>(); });
  const ui::RectTransform& prefab = *scene::Resources::Load<ui::RectTransform>("Tests/Panel");
  GameObject& parent = GameObject::Create("Parent");
  const float3 at{1.0f, 2.0f, 0.0f};
  // The second argument picks the shape of the call: a string becomes the copy's tag, a pointer
  // becomes its parent.
  ui::RectTransform& tagged = SimplePool::Spawn(prefab, std::string("Coin"), at, math::IdentityRotation());
  ui::RectTransform& child = SimplePool::Spawn(prefab, &parent, at, math::IdentityRotation());
  for (ui::RectTransform* copy : {&tagged, &child}) {
    EXPECT_NE(copy, &prefab);
    EXPECT_TRUE(copy->GetGameObject().ActiveSelf());
  }
  EXPECT_EQ(tagged.GetGameObject().Tag(), "Coin");
  EXPECT_EQ(child.GetGameObject().Parent(), &parent);
  EXPECT_EQ(SimplePool::GetStackCount(&prefab.GetGameObject()), 0);
  SimplePool::Despawn(tagged.GetGameObject());
  // The copy was made through the tag form and returned through its game object, yet the plain
  // form gets it back, so the pool belongs to the template and not to the overload.
  EXPECT_EQ(&SimplePool::Spawn(prefab), &tagged) << "one pool for every shape";
}

}  // namespace
