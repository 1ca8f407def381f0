// What the start-up hook leaves behind before the first scene: the service objects in their
// order, then the system manager, all kept across loads, and the low-memory clean-up.
#include "Framework/Scripts/Common/ApplicationStart.h"

#include <gtest/gtest.h>

#include "Framework/Scripts/Common/SystemManager.h"
#include "ServicesFixture.h"
#include "engine/core/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace servicestest {
namespace {

class ApplicationStartTest : public ServicesTest {};

TEST_F(ApplicationStartTest, TheServicesComeFirstThenTheSystemManagerAllKeptAcrossLoads) {
  ApplicationStart::OnStartBeforeSceneLoad();
  std::vector<std::string> kept;
  scene::Scene& persistent = scene::SceneManager::PersistentScene();
  for (std::size_t i = 0; i < persistent.RootCount(); ++i) kept.push_back(persistent.Root(i).Name());
  EXPECT_EQ(kept, (std::vector<std::string>{"UMPAdmob", "FirebaseService", "CollapseBannerAdmob",
                                            std::string(scene::GameObject::DEFAULT_NAME)}));
  EXPECT_NE(scene::FindObjectOfType<SystemManager>(), nullptr);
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
