/*
 * Checks which components the type and name searches can see, and when. Target records whether its
 * Awake has run and Seeker searches for it from its own Awake, so the second test can tell a
 * component that merely exists from one that is already awake.
 */
#include "SceneTestSupport.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace scenetest;
using scene::GameObject;

class Target : public scene::Component {
 public:
  void Awake() override { awoken = true; }
  bool awoken = false;
};

// Looks for a Target during its own Awake, as a lazily found singleton would.
class Seeker : public scene::Component {
 public:
  void Awake() override {
    Target* target = scene::FindObjectOfType<Target>();
    found = target != nullptr;
    targetWasAwake = target && target->awoken;
  }
  bool found = false;
  // Starts true, the opposite of what the test expects, so that a Seeker whose Awake never ran
  // cannot pass.
  bool targetWasAwake = true;
};

class FindTest : public SceneTest {};

TEST_F(FindTest, FindsOnlyActiveUnmarkedComponentsInCreationOrder) {
  Frames(1);
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Target>();
  auto templateObject = GameObject::CreateTemplate("Template");
  templateObject->AddComponent<Target>();
  // Two Targets exist by now, but one is on an inactive object and the other on a template, and
  // the search skips both.
  EXPECT_EQ(scene::FindObjectOfType<Target>(), nullptr);

  Target& first = GameObject::Create("First").AddComponent<Target>();
  GameObject& kept = GameObject::Create("Kept");
  Target& second = kept.AddComponent<Target>();
  scene::DontDestroyOnLoad(kept);
  EXPECT_EQ(scene::FindObjectOfType<Target>(), &first);
  EXPECT_EQ(scene::FindObjectsOfType<Target>(), (std::vector<Target*>{&first, &second}));

  // Destroying marks the component at once: the search passes over it without a frame in between,
  // although the pointer is the same one found above.
  scene::Destroy(first);
  EXPECT_EQ(scene::FindObjectOfType<Target>(), &second);
  EXPECT_EQ(GameObject::Find("Kept"), &kept);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
}

TEST_F(FindTest, ALoadingSceneShowsComponentsBeforeTheirAwake) {
  // The Seeker is created first, so its Awake runs before the Target's. It can find the Target
  // only because the whole scene is built before the first Awake.
  scene::SceneManager::Register(0, "Home", [](scene::Scene& s) {
    s.CreateObject("Seeker").AddComponent<Seeker>();
    s.CreateObject("Target").AddComponent<Target>();
  });
  Frames(1);
  const Seeker* seeker = scene::FindObjectOfType<Seeker>();
  ASSERT_NE(seeker, nullptr);
  EXPECT_TRUE(seeker->found);
  EXPECT_FALSE(seeker->targetWasAwake);
}

}  // namespace
