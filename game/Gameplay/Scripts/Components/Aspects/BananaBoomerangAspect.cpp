/*
 * Moves a boomerang one step, outward or homing on the player, and spins it.
 */
#include "Gameplay/Scripts/Components/Aspects/BananaBoomerangAspect.h"

#include <glm/gtc/constants.hpp>

#include "Gameplay/Scripts/Others/StepToward.h"

void BananaBoomerangAspect::Move(bool isBack, float3 playerPos, float deltaTime) {
  const float step = boomerang->speed * deltaTime;
  if (isBack) {
    transform->position = StepToward(transform->position, playerPos, step);
  } else {
    transform->position += boomerang->direction * step;
  }
  // A 1/60 s step turns it by -18 degrees, independent of the flight speed.
  transform->rotation = transform->rotation * math::RotateZ(SPIN_RATE * glm::pi<float>() * deltaTime);
}
