/*
 * Checks the moment at which a Ref starts to read as empty: when Destroy marks its target, not
 * later when a frame removes it. The tests step the loop by hand, so the time between mark and
 * removal can be looked at.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

#include "SceneTestSupport.h"

namespace {

using namespace scenetest;
using scene::GameObject;
using scene::Ref;

class RefTest : public SceneTest {};

TEST_F(RefTest, ReadsEmptyOnceMarkedAndStaysEmptyAfterRemoval) {
  Frames(1);
  GameObject& object = GameObject::Create("Holder");
  GameObject& child = object.CreateChild("Child");
  Ref<GameObject> objectRef(object);
  Ref<GameObject> childRef(child);
  Ref<Recorder> first(object.AddComponent<Recorder>(log, "first"));
  Ref<Recorder> second(object.AddComponent<Recorder>(log, "second"));
  Ref<scene::Component> secondAsBase = second;

  scene::Destroy(first);
  EXPECT_FALSE(first);
  EXPECT_TRUE(first == nullptr);
  // GetComponent already passes over the marked component, while the count still includes it until
  // the next frame takes it out: 2, then 1.
  EXPECT_EQ(object.GetComponent<Recorder>(), second.Get());
  EXPECT_EQ(object.ComponentCount(), 2u);
  Frames(1);
  EXPECT_EQ(object.ComponentCount(), 1u);
  EXPECT_FALSE(first);

  scene::Destroy(object);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(secondAsBase);
  EXPECT_THROW(objectRef->Name(), std::logic_error);
  Frames(1);
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(GameObject::Find("Holder"), nullptr);
  EXPECT_TRUE(objectRef == Ref<GameObject>(objectRef));
}

TEST_F(RefTest, DelayedDestroyMarksOnceThatMuchScaledTimeHasPassed) {
  Frames(1);
  Ref<GameObject> doomed(GameObject::Create("Doomed"));
  scene::Destroy(*doomed, 0.5f);
  core::Time::SetTimeScale(0.0f);
  Frames(100);
  EXPECT_TRUE(doomed);
  core::Time::SetTimeScale(1.0f);
  // The delay is 30 frames at 60 a second: alive after 29, gone by 31, with a frame to spare for
  // float rounding.
  Frames(29);
  EXPECT_TRUE(doomed);
  Frames(2);
  EXPECT_FALSE(doomed);
}

}  // namespace
