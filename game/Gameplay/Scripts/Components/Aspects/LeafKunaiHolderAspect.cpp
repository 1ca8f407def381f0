/*
 * Turns the kunai holder by slerping just far enough each step to respect the turn rate.
 */
#include "Gameplay/Scripts/Components/Aspects/LeafKunaiHolderAspect.h"

#include <algorithm>
#include <cmath>

#include "Gameplay/Scripts/Components/Aspects/HolderAspect.h"

LeafKunaiHolderAspect LeafKunaiHolderAspect::Find(ecs::World& world) {
  const auto holder = HolderAspect<LeafKunaiHolderProperties>::Find(world);
  return LeafKunaiHolderAspect{holder.Entity, holder.transform, holder.properties};
}

void LeafKunaiHolderAspect::Rotate(float deltaTime, quaternion rotate) {
  const quaternion from = transform->rotation;
  const float dot = glm::dot(from, rotate);
  // Rounding can push the dot slightly past 1, where acos would return NaN.
  const float d = std::min(std::abs(dot), 1.0f);
  // Nearly equal rotations count as angle 0 and snap to the target, which keeps the division below
  // away from zero.
  const float angle = d > 0.999999f ? 0.0f : glm::degrees(2.0f * std::acos(d));
  if (angle == 0.0f) {
    transform->rotation = rotate;
    return;
  }
  // q and -q are the same turn; interpolating toward the one on from's side keeps the short arc.
  const quaternion goal = dot < 0.0f ? -rotate : rotate;
  // With 90 degrees left and deltaTime 0.02 the step is 10 degrees, so t is 1/9.
  const float t = std::min(1.0f, TURN_RATE * deltaTime / angle);
  transform->rotation = glm::slerp(from, goal, t);
}
