#include "Gameplay/Scripts/Others/SortKnive.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace {

TEST(SortKniveTest, ListedObjectsGoRoundTheArrangerAtRadiusFiveTurnedAlongTheRing) {
  std::unique_ptr<scene::GameObject> arranger = scene::GameObject::CreateTemplate("Ring");
  arranger->transform.localPosition = float3(2.0f, 3.0f, 0.0f);
  SortKnive& sort = arranger->AddComponent<SortKnive>();
  std::vector<std::unique_ptr<scene::GameObject>> knives;
  for (int i = 0; i < 4; ++i) {
    knives.push_back(scene::GameObject::CreateTemplate("Knive"));
    sort.knive.emplace_back(knives.back().get());
  }
  sort.knive.emplace_back(nullptr);  // a missing entry is skipped
  sort.Sort();

  // Five listed, so five slots of 72 degrees; the direction to the centre is the slot's + 180.
  for (size_t i = 0; i < knives.size(); ++i) {
    const float angle = glm::radians(72.0f * static_cast<float>(i));
    const scene::Transform& t = knives[i]->transform;
    EXPECT_NEAR(t.localPosition.x, 2.0f + 5.0f * std::cos(angle), 1e-4f) << i;
    EXPECT_NEAR(t.localPosition.y, 3.0f + 5.0f * std::sin(angle), 1e-4f) << i;
    const float3 up = t.localRotation * float3(0.0f, 1.0f, 0.0f);
    const float3 outward(std::cos(angle), std::sin(angle), 0.0f);
    // Turned by d + 90 from +X, its +Y points at d + 180: outward, away from the centre.
    EXPECT_NEAR(up.x, outward.x, 1e-4f) << i;
    EXPECT_NEAR(up.y, outward.y, 1e-4f) << i;
  }
}

}  // namespace
