#include "Gameplay/Scripts/Others/QLMCaculate.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

const float3 RIGHT(1.0f, 0.0f, 0.0f);

quaternion RotationAboutZ(float degrees) { return math::RotateZ(degrees * math::DEG_TO_RAD); }

}  // namespace

int QLMCaculate::CaculateExpNextLevel(int currentLevel) {
  if (currentLevel <= 20) return 10 * currentLevel - 5;
  if (currentLevel <= 40) return 13 * currentLevel - 8;
  return 16 * currentLevel - 11;
}

physics::CollisionFilter QLMCaculate::LayerMaskToFilter(uint32_t mask) {
  return physics::CollisionFilter{mask, mask, 0};
}

std::vector<quaternion> QLMCaculate::GetDirectionShoot(quaternion gunRotate, float angleWide,
                                                       int bulletCount) {
  if (bulletCount > MAX_BULLET_COUNT) {
    throw std::invalid_argument("GetDirectionShoot: bulletCount " + std::to_string(bulletCount) +
                                " is above " + std::to_string(MAX_BULLET_COUNT));
  }
  std::vector<quaternion> shots;
  if (bulletCount <= 0) return shots;
  shots.reserve(static_cast<std::size_t>(bulletCount));

  // The offsets a run over the half-integers from -(n-1)/2 to (n-1)/2: symmetric about the heading
  // with half a step left at each edge, which closes a 360-degree ring evenly.
  const float n = static_cast<float>(bulletCount);
  const float gunAngle = ZAngle(gunRotate);
  for (float a = 0.5f - n / 2.0f; a <= n / 2.0f; a += 1.0f) {
    const float theta = angleWide / n * a;
    const float3 turned = ApplyRotationToVector(RIGHT, theta);
    const float wrapped = std::atan2(turned.y, turned.x) * math::RAD_TO_DEG;
    shots.push_back(RotationAboutZ(wrapped + gunAngle));
  }
  return shots;
}

float3 QLMCaculate::ApplyRotationToVector(float3 vec, float angle) {
  return RotationAboutZ(angle) * vec;
}

std::vector<float3> QLMCaculate::GetPositionListAround(float3 startPosition, float distance,
                                                       int positionCount) {
  std::vector<float3> positions;
  if (positionCount <= 0) return positions;
  positions.reserve(static_cast<std::size_t>(positionCount));
  const float step = 360.0f / static_cast<float>(positionCount);
  for (int i = 0; i < positionCount; ++i) {
    positions.push_back(startPosition +
                        ApplyRotationToVector(RIGHT, step * static_cast<float>(i)) * distance);
  }
  return positions;
}

float QLMCaculate::ZAngle(quaternion rotation) {
  // For R = Ry * Rx * Rz the matrix entries m10 = cos(x) sin(z) and m11 = cos(x) cos(z), so the
  // X and Y turns cancel out of atan2(m10, m11).
  const quaternion& q = rotation;
  const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
  const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  float degrees = std::atan2(m10, m11) * math::RAD_TO_DEG;
  if (degrees < 0.0f) degrees += 360.0f;
  // A tiny negative angle rounds up to exactly 360.
  if (degrees >= 360.0f) degrees -= 360.0f;
  return degrees;
}
