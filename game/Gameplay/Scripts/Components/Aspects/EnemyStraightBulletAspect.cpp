/*
 * Moves an enemy shot one step in world space, then spins it: 0.25 s turns it 90 degrees.
 */
#include "Gameplay/Scripts/Components/Aspects/EnemyStraightBulletAspect.h"

#include <glm/gtc/constants.hpp>

void EnemyStraightBulletAspect::Move(float deltaTime) {
  _transform->position += _bulletProperties->direction * _bulletProperties->speed * deltaTime;
  _transform->rotation = _transform->rotation * math::RotateZ(-2.0f * glm::pi<float>() * deltaTime);
}
