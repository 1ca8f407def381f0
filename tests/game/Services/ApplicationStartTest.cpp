// What the start-up hook leaves behind before the first scene: the service objects in their
// order, then the system manager, all kept across loads, and the low-memory clean-up; and the
// two ways it offers to start a service from a template or as a plain object.
#include "Framework/Scripts/Common/ApplicationStart.h"

#include <gtest/gtest.h>

#include "Framework/Scripts/Common/SystemManager.h"
#include "ServicesFixture.h"
#include "engine/core/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "engine/services/AttributionStartup.h"

namespace servicestest {
namespace {

class ApplicationStartTest : public ServicesTest {};

TEST_F(ApplicationStartTest, TheServicesComeFirstThenTheSystemManagerAllKeptAcrossLoads) {
  ApplicationStart::OnStartBeforeSceneLoad();
  std::vector<std::string> kept;
  scene::Scene& persistent = scene::SceneManager::PersistentScene();
  for (std::size_t i = 0; i < persistent.RootCount(); ++i) kept.push_back(persistent.Root(i).Name());
  EXPECT_EQ(kept, (std::vector<std::string>{"UMPAdmob", "FirebaseService", "CollapseBannerAdmob",
                                            "services::AttributionStartup",
                                            std::string(scene::GameObject::DEFAULT_NAME)}));
  EXPECT_NE(scene::FindObjectOfType<SystemManager>(), nullptr);
  // Attribution is asked for conversion data before it starts, on the first frame.
  auto* startup = scene::FindObjectOfType<services::AttributionStartup>();
  ASSERT_NE(startup, nullptr);
  EXPECT_TRUE(startup->getConversionData);
  EXPECT_FALSE(startup->IsStarted());
  Frames(1);
  EXPECT_TRUE(startup->IsStarted());
}

class Counter final : public scene::Component {
 public:
  int woken = 0;

 protected:
  void Awake() override { ++woken; }
};

TEST_F(ApplicationStartTest, APrefabServiceIsANewCopyOfItsTemplateAndAMissingOneIsNone) {
  scene::Resources::Register("Prefabs/Test/Counter", [](scene::GameObject& root) { root.AddComponent<Counter>(); });
  Counter* first = ApplicationStart::RegisterPrefabService<Counter>("Prefabs/Test/Counter");
  Counter* second = ApplicationStart::RegisterPrefabService<Counter>("Prefabs/Test/Counter");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->woken, 1) << "each copy wakes as it is made";
  EXPECT_EQ(ApplicationStart::RegisterPrefabService<Counter>("Prefabs/Test/Nothing"), nullptr);
  EXPECT_EQ(ApplicationStart::RegisterPrefabService<SystemManager>("Prefabs/Test/Counter"), nullptr);
}

class CountedService final : public IService {
 public:
  int inits = 0;
  void Init() override { ++inits; }
};

TEST_F(ApplicationStartTest, APlainServiceIsOneInstanceStartedAtEachRegistration) {
  CountedService& service = ApplicationStart::RegisterService<CountedService>();
  EXPECT_EQ(service.inits, 1);
  EXPECT_EQ(&ApplicationStart::RegisterService<CountedService>(), &service);
  EXPECT_EQ(service.inits, 2);
}

TEST_F(ApplicationStartTest, LowMemoryDropsTemplatesNothingHolds) {
  int built = 0;
  scene::Resources::Register("Prefabs/Test/Unused", [&](scene::GameObject&) { ++built; });
  ApplicationStart::OnStartBeforeSceneLoad();
  scene::Resources::Load("Prefabs/Test/Unused");
  core::Platform::LowMemory().Invoke();
  scene::Resources::Load("Prefabs/Test/Unused");
  EXPECT_EQ(built, 2);
}

}  // namespace
}  // namespace servicestest
