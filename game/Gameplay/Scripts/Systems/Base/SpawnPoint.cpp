/*
 * Steps from the centre along a random direction in the XY plane.
 */
#include "Gameplay/Scripts/Systems/Base/SpawnPoint.h"

#include "engine/core/Random.h"

namespace {

float3 SpawnDirection() {
  core::Random& random = core::Random::Shared();
  const float u = random.Range(-1.0f, 1.0f);
  const float v = random.Range(-1.0f, 1.0f);
  return math::SafeNormalize(float3(u, v, 0.0f));
}

}  // namespace

float3 SpawnPoint(float3 centre, float minDistance, float maxDistance) {
  // Drawn in its own statement because C++ leaves the order of draws within one expression
  // unspecified.
  const float3 direction = SpawnDirection();
  return centre + direction * core::Random::Shared().Range(minDistance, maxDistance);
}

float3 SpawnPoint(float3 centre, float distance) { return centre + SpawnDirection() * distance; }
