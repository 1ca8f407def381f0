#pragma once
// Pure geometry and curve helpers shared by bosses, weapons and the HUD; callable from any thread.
// Angles are in degrees; a positive angle turns +X toward +Y about +Z. Each list is built fresh
// for the caller.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/CollisionFilter.h"

class QLMCaculate {
 public:
  // Shot counts above this are refused: no attack needs more, and it bounds the fan loop.
  static constexpr int MAX_BULLET_COUNT = 1000;

  QLMCaculate() = delete;

  // Experience needed to complete `currentLevel`; steeper after levels 20 and 40.
  static int CaculateExpNextLevel(int currentLevel);

  // The mask's layers both as what the collider is and what it meets; no group.
  static physics::CollisionFilter LayerMaskToFilter(uint32_t mask);

  // `bulletCount` rotations about Z spread evenly over `angleWide` degrees around the gun's Z
  // heading (its X and Y tilt are dropped), from the most negative offset to the most positive;
  // neighbours are angleWide / bulletCount apart. Empty for a count of 0 or less; throws
  // std::invalid_argument above MAX_BULLET_COUNT.
  static std::vector<quaternion> GetDirectionShoot(quaternion gunRotate, float angleWide,
                                                   int bulletCount);

  // `vec` turned about Z by `angle` degrees.
  static float3 ApplyRotationToVector(float3 vec, float angle);

  // `positionCount` points on the circle of radius `distance` around `startPosition`, the first on
  // its +X side, then counter-clockwise. Empty for a count of 0 or less.
  static std::vector<float3> GetPositionListAround(float3 startPosition, float distance,
                                                   int positionCount);

  // The Z angle of `rotation` in [0, 360): its Euler Z angle, Euler angles taken with the turn about
  // Z applied first, then X, then Y.
  static float ZAngle(quaternion rotation);
};
