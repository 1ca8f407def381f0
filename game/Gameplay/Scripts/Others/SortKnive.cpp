/*
 * Arranges the listed objects around this one in world space, converting each pose into its
 * parent's frame because a transform stores local values.
 */
#include "Gameplay/Scripts/Others/SortKnive.h"

#include <cmath>

#include "Gameplay/Scripts/Others/QLMCaculate.h"

namespace {

// Sets a world position and rotation on an object, whatever its parent.
void PlaceInWorld(scene::GameObject& object, float3 position, quaternion rotation) {
  const scene::GameObject* parent = object.Parent();
  if (parent == nullptr) {
    object.transform.localPosition = position;
    object.transform.localRotation = rotation;
    return;
  }
  const float4x4 toParent = glm::inverse(parent->LocalToWorld());
  object.transform.localPosition = float3(toParent * float4(position, 1.0f));
  const quaternion parentRotation = glm::normalize(glm::quat_cast(parent->LocalToWorld()));
  // Undoing the parent's turn first makes parent rotation times local rotation equal the requested
  // world rotation.
  object.transform.localRotation = glm::inverse(parentRotation) * rotation;
}

}  // namespace

void SortKnive::Sort() {
  const float3 centre(GetGameObject().LocalToWorld()[3]);
  const std::vector<float3> points =
      QLMCaculate::GetPositionListAround(centre, RADIUS, static_cast<int>(knive.size()));
  for (size_t i = 0; i < knive.size(); ++i) {
    scene::GameObject* object = knive[i].Get();
    // An empty reference still uses up its point, so the others keep their places.
    if (object == nullptr) continue;
    const float3 toCentre = centre - points[i];
    const float degrees = std::atan2(toCentre.y, toCentre.x) * math::RAD_TO_DEG;
    // The point on the +X side has toCentre (-5, 0), so 180 + 90 = 270 degrees, which turns +Y
    // onto +X.
    PlaceInWorld(*object, points[i], math::RotateZ((degrees + 90.0f) * math::DEG_TO_RAD));
  }
}
