/*
 * Registers one builder and checks how its template is built, cached, copied and dropped. The
 * builder counts its runs in `builds`, and its Recorder writes to the fixture's log, so a test can
 * tell a cached template from a rebuilt one and a template from a live copy. Load hands out the
 * template itself, which runs no steps; Instantiate turns it into objects that do.
 */
#include "engine/scene/Resources.h"

#include <memory>
#include <set>
#include <stdexcept>

#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

namespace {

using namespace scenetest;
using scene::GameObject;
using scene::Ref;
using scene::Resources;

// A box-like template part: one Ref inside its own hierarchy, one outside it.
class BoxView : public scene::Component {
 public:
  // Only `panel` is offered for remapping, so a copy points at its own child. `outside` is left
  // out and keeps the target it had in the template.
  void RemapRefs(const scene::RefRemap& remap) override { remap(panel); }
  Ref<GameObject> panel;
  Ref<GameObject> outside;
  int value = 0;
};

// The unique_ptr member deletes the copy constructor, which makes this the component that
// Instantiate has to refuse.
class Unique : public scene::Component {
 public:
  std::unique_ptr<int> owned = std::make_unique<int>(1);
};

class ResourcesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Frames(1);
    Resources::Register("Prefabs/Boxes/ConfirmBox", [this](GameObject& root) {
      ++builds;
      root.AddComponent<Recorder>(log, "box");
      BoxView& view = root.AddComponent<BoxView>();
      view.panel = root.CreateChild("Panel");
      view.value = 5;
    });
  }
  int builds = 0;
};

TEST_F(ResourcesTest, TemplatesAreBuiltOnceNeverRunAndMissingOnesAreLogged) {
  core::LogCapture capture;
  Ref<GameObject> first = Resources::Load("Prefabs/Boxes/ConfirmBox");
  Ref<BoxView> view = Resources::Load<BoxView>("Prefabs/Boxes/ConfirmBox");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "ConfirmBox");
  EXPECT_TRUE(first->IsTemplate());
  EXPECT_EQ(&view->GetGameObject(), first.Get());
  EXPECT_EQ(builds, 1);
  Frames(2);
  // A live Recorder would have logged Awake by now; an empty log after two frames shows that the
  // template is not run.
  EXPECT_TRUE(log.empty());

  EXPECT_FALSE(Resources::Load("Prefabs/Boxes/Missing"));
  EXPECT_TRUE(capture.Contains("Prefabs/Boxes/Missing"));
  EXPECT_FALSE(Resources::Load<Unique>("Prefabs/Boxes/ConfirmBox"));
  EXPECT_TRUE(capture.Contains("has no"));
}

TEST_F(ResourcesTest, InstantiateCopiesDeeplyRemapsInnerRefsAndCreatesAtOnce) {
  GameObject& elsewhere = GameObject::Create("Elsewhere");
  Ref<GameObject> source = Resources::Load("Prefabs/Boxes/ConfirmBox");
  source->GetComponent<BoxView>()->outside = elsewhere;

  GameObject& a = scene::Instantiate(*source);
  // Instantiating a component copies its whole object and returns the matching component of the
  // copy, hence the second pair of steps in the log. No frame runs in between: Awake and OnEnable
  // happen inside the call.
  BoxView& b = scene::Instantiate(*source->GetComponent<BoxView>());
  EXPECT_EQ(log, (Log{"box.Awake", "box.OnEnable", "box.Awake", "box.OnEnable"}));
  EXPECT_EQ(a.Name(), "ConfirmBox(Clone)");
  EXPECT_FALSE(a.IsTemplate());
  ASSERT_EQ(a.ChildCount(), 1u);
  EXPECT_EQ(a.Child(0).Name(), "Panel");

  BoxView& aView = *a.GetComponent<BoxView>();
  EXPECT_EQ(aView.panel.Get(), &a.Child(0));
  EXPECT_EQ(b.panel.Get(), &b.GetGameObject().Child(0));
  EXPECT_EQ(aView.outside.Get(), &elsewhere);
  EXPECT_EQ(aView.value, 5);
  aView.value = 9;
  EXPECT_EQ(source->GetComponent<BoxView>()->value, 5);

  // Six different ids are expected: the template, both copied roots, both copied BoxViews and one
  // copied Panel.
  const std::set<int> ids{source->InstanceId(), a.InstanceId(), b.GetGameObject().InstanceId(), aView.InstanceId(),
                          b.InstanceId(), a.Child(0).InstanceId()};
  EXPECT_EQ(ids.size(), 6u);
  EXPECT_GT(a.InstanceId(), source->InstanceId());

  scene::Destroy(a);
  Frames(1);
  EXPECT_TRUE(source);
  // Ids are not reused after a removal: a new object gets one above the highest seen so far.
  EXPECT_GT(GameObject::Create("Later").InstanceId(), *ids.rbegin());
}

TEST_F(ResourcesTest, ACopyOfAComponentThatCannotBeCopiedIsRefused) {
  auto original = GameObject::CreateTemplate("Holder");
  original->AddComponent<Unique>();
  EXPECT_THROW(scene::Instantiate(*original), std::logic_error);
}

TEST_F(ResourcesTest, UnusedTemplatesAreDroppedAndRebuiltOnNextLoad) {
  Ref<GameObject> kept = Resources::Load("Prefabs/Boxes/ConfirmBox");
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(kept);
  // The Ref is what keeps the template loaded. The first unload spares it, the second drops it
  // once the Ref is reset, and so the builder has run twice in the end, not three times.
  kept.Reset();
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(Resources::Load("Prefabs/Boxes/ConfirmBox"));
  EXPECT_EQ(builds, 2);
}

}  // namespace
