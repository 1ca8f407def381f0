/*
 * Checks which object a singleton turns out to be when it is asked for before, during or after a
 * scene wakes, and what a scene load does to it. Small subclasses stand for the three bases: two
 * keep their instance across loads, with or without a wake-up hook, and the third has one per
 * scene. The tests register scenes by index, run frames to bring them up, and compare instance
 * ids. Scenes must be registered before the first frame, because that frame loads scene 0.
 */
#include "Framework/Scripts/Common/DesignPattern/Singleton.h"

#include <gtest/gtest.h>

#include "Framework/Scripts/Common/DesignPattern/SingletonMultiScene.h"
#include "Framework/Scripts/Common/DesignPattern/SingletonSingleScene.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTestSupport.h"

namespace singletontest {

// Counts how often the wake-up hook ran. The counter is static and outlives each test's objects,
// so the fixture sets it back to 0.
class Manager final : public Singleton<Manager> {
 public:
  inline static int awakenings = 0;

 protected:
  void OnAwake() override { ++awakenings; }
};

class Kept final : public SingletonMultiScene<Kept> {};

class Counter final : public SingletonSingleScene<Counter> {};

// Asks for the manager while its scene is still waking up.
class EarlyAsker final : public scene::Component {
 public:
  inline static int foundId = 0;

 protected:
  // Keeps the id and not a pointer, because the test compares it again after the found object has
  // gone with its scene.
  void Awake() override { foundId = Manager::Instance().InstanceId(); }
};

using scene::GameObject;
using scene::SceneManager;

class SingletonTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Manager::awakenings = 0;
  }
  // Two scenes that each bring their own copies of the singletons.
  void RegisterScenesWithCopies() {
    for (int index : {0, 1}) {
      SceneManager::Register(index, "Scene" + std::to_string(index), [](scene::Scene& s) {
        s.CreateObject("ManagerCopy").AddComponent<Manager>();
        s.CreateObject("KeptCopy").AddComponent<Kept>();
      });
    }
  }
  // The load is requested first and takes effect in the frame that follows, so callers can look at
  // the new scene as soon as this returns.
  void Load(int buildIndex) {
    SceneManager::LoadScene(buildIndex);
    Frames(1);
  }
};

TEST_F(SingletonTest, AnInstanceMadeBeforeTheFirstSceneOutlivesEveryLoadAndSceneCopiesDestroyThemselves) {
  RegisterScenesWithCopies();
  Manager& manager = Manager::Instance();
  const int id = manager.InstanceId();
  EXPECT_EQ(manager.GetGameObject().Name(), GameObject::DEFAULT_NAME);
  EXPECT_EQ(Manager::awakenings, 1);
  // The first Frames(1) brings up scene 0 by itself and Load(0) then loads it again, so copies
  // arrive more than once. Each removes itself without running the hook, which keeps awakenings at
  // 1.
  for (int index : {0, 1, 0}) {
    Frames(1);
    Load(index);
    EXPECT_EQ(Manager::Instance().InstanceId(), id);
    EXPECT_EQ(GameObject::Find("ManagerCopy"), nullptr) << "scene " << index;
  }
  EXPECT_EQ(Manager::awakenings, 1);
  EXPECT_EQ(scene::FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SingletonTest, TheFirstCopyToWakeIsKeptWhenNothingAskedBefore) {
  RegisterScenesWithCopies();
  Frames(1);
  GameObject* kept = GameObject::Find("ManagerCopy");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(&Manager::Instance().GetGameObject(), kept);
  // The copy came with scene 0 but was moved to the persistent scene on waking, so the pointer
  // stays valid through Load(1) while scene 1's copy of the same name goes.
  EXPECT_EQ(kept->GetScene(), &SceneManager::PersistentScene());
  Load(1);
  EXPECT_EQ(&Manager::Instance().GetGameObject(), kept);
  EXPECT_EQ(scene::FindObjectsOfType<Manager>().size(), 1u);
  EXPECT_EQ(Manager::awakenings, 1);
}

// Objects wake in the order they were created, so the asker runs before the manager has woken.
// Being found makes that manager the instance early; its own wake-up then neither moves it to the
// persistent scene nor calls the hook, hence 0 awakenings.
TEST_F(SingletonTest, AnInstanceFoundBeforeItWokeIsNotKeptAndSkipsItsWakeUpHook) {
  SceneManager::Register(0, "Home", [](scene::Scene& s) {
    s.CreateObject("Asker").AddComponent<EarlyAsker>();
    s.CreateObject("Manager").AddComponent<Manager>();
  });
  SceneManager::Register(1, "Gameplay", [](scene::Scene&) {});
  Frames(1);
  GameObject* found = GameObject::Find("Manager");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(EarlyAsker::foundId, found->GetComponent<Manager>()->InstanceId());
  EXPECT_EQ(found->GetScene(), &SceneManager::GetActiveScene());
  EXPECT_EQ(Manager::awakenings, 0);

  // It goes with its scene; the next ask makes a new, kept one.
  Load(1);
  EXPECT_EQ(GameObject::Find("Manager"), nullptr);
  EXPECT_NE(Manager::Instance().InstanceId(), EarlyAsker::foundId);
  EXPECT_EQ(Manager::awakenings, 1);
}

TEST_F(SingletonTest, AMultiSceneInstanceIsKeptWithoutAHookAndNamedAfterItsType) {
  SceneManager::Register(0, "Home", [](scene::Scene& s) { s.CreateObject("KeptCopy").AddComponent<Kept>(); });
  // Asked for before scene 0 exists, so the instance is made here and the scene's KeptCopy finds
  // the place taken and removes itself.
  Kept& kept = Kept::Instance();
  EXPECT_EQ(kept.GetGameObject().Name(), core::TypeName<Kept>());
  Frames(1);
  EXPECT_EQ(GameObject::Find("KeptCopy"), nullptr);
  EXPECT_EQ(Kept::Instance().InstanceId(), kept.InstanceId());
  EXPECT_EQ(kept.GetGameObject().GetScene(), &SceneManager::PersistentScene());
}

TEST_F(SingletonTest, ASingleSceneInstanceIsOnePerSceneAndFindsAPlacedCopy) {
  SceneManager::Register(0, "Home", [](scene::Scene&) {});
  SceneManager::Register(1, "Gameplay", [](scene::Scene& s) { s.CreateObject("Placed").AddComponent<Counter>(); });
  Frames(1);
  Counter& home = Counter::Instance();
  EXPECT_EQ(home.GetGameObject().Name(), core::TypeName<Counter>());
  EXPECT_EQ(Counter::Instance().InstanceId(), home.InstanceId());
  // The id is copied now because the object behind the reference is destroyed with its scene in
  // the next load.
  const int homeId = home.InstanceId();

  Load(1);
  const int gameplayId = Counter::Instance().InstanceId();
  EXPECT_NE(gameplayId, homeId);
  // Gameplay brings its own Counter, so the placed object is found and no new one, named after the
  // type, is made.
  EXPECT_EQ(Counter::Instance().GetGameObject().Name(), "Placed");
  Load(0);
  EXPECT_NE(Counter::Instance().InstanceId(), gameplayId);
  EXPECT_EQ(scene::FindObjectsOfType<Counter>().size(), 1u);
}

}  // namespace singletontest
