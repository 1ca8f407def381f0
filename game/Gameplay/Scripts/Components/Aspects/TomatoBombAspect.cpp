/*
 * Advances a tomato along its direction while spinning it 180 degrees per second; the spin never
 * bends the path.
 */
#include "Gameplay/Scripts/Components/Aspects/TomatoBombAspect.h"

#include <glm/gtc/constants.hpp>

void TomatoBombAspect::Move(float deltaTime) {
  transform->position += tomato->direction * tomato->speed * deltaTime;
  transform->rotation = transform->rotation * math::RotateZ(SPIN_RATE * glm::pi<float>() * deltaTime);
}
