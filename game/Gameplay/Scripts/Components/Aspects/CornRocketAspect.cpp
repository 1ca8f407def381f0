/*
 * Flies a rocket to its fixed target and measures what is left; 0.02 s covers at most 0.5 units.
 */
#include "Gameplay/Scripts/Components/Aspects/CornRocketAspect.h"

#include "Gameplay/Scripts/Others/StepToward.h"

void CornRocketAspect::Move(float deltaTime) {
  transform->position = StepToward(transform->position, rocket->target, SPEED * deltaTime);
}

float CornRocketAspect::DistanceToTarget() const { return glm::length(rocket->target - transform->position); }
