/*
 * Checks what parenting does to an object's active state and to its world matrix. A Recorder on
 * the moved object shows which enable and disable steps a change of parent triggers; the other
 * checks read the hierarchy directly.
 */
#include <stdexcept>

#include "SceneTestSupport.h"

namespace {

using namespace scenetest;
using scene::GameObject;

class HierarchyTest : public SceneTest {};

TEST_F(HierarchyTest, MovingUnderAnotherParentFollowsItsActiveState) {
  Frames(1);
  GameObject& shown = GameObject::Create("Shown");
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetActive(false);
  GameObject& item = shown.CreateChild("Item");
  item.AddComponent<Recorder>(log, "item");
  log.clear();

  // The item's own flag stays on, but a hidden parent makes it inactive in the hierarchy, so its
  // component gets OnDisable at once.
  item.SetParent(&hidden);
  EXPECT_FALSE(item.ActiveInHierarchy());
  EXPECT_TRUE(item.ActiveSelf());
  EXPECT_EQ(shown.ChildCount(), 0u);
  item.SetParent(nullptr);
  EXPECT_TRUE(item.ActiveInHierarchy());
  EXPECT_EQ(&item.Root(), &item);
  EXPECT_EQ(log, (Log{"item.OnDisable", "item.OnEnable"}));

  item.SetParent(&shown);
  // The item is a child of shown, so this would close a loop. The call throws and leaves the
  // existing parent in place.
  EXPECT_THROW(shown.SetParent(&item), std::invalid_argument);
  EXPECT_EQ(item.Parent(), &shown);
  auto loose = GameObject::CreateTemplate("Loose");
  // Part of a template may not be detached into a root object of its own.
  EXPECT_THROW(loose->CreateChild("Part").SetParent(nullptr), std::logic_error);
}

TEST_F(HierarchyTest, WorldMatrixComposesParentThenChild) {
  GameObject& parent = GameObject::Create("Parent");
  parent.transform.localPosition = float3(10.0f, 0.0f, 0.0f);
  parent.transform.localRotation = math::RotateZ(glm::half_pi<float>());
  parent.transform.localScale = float3(2.0f);
  GameObject& child = parent.CreateChild("Child");
  child.transform.localPosition = float3(1.0f, 0.0f, 0.0f);
  // The child's origin (1, 0) doubles to (2, 0), turns a quarter to (0, 2) and moves to (10, 2).
  const float4 world = child.LocalToWorld() * float4(0.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_NEAR(world.x, 10.0f, 1e-5f);
  EXPECT_NEAR(world.y, 2.0f, 1e-5f);
}

}  // namespace
