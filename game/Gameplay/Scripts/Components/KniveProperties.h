#pragma once
// One blade of the knife ring; its slot and target rotation are in the holder's local space and
// change only when the ring is laid out.
#include <type_traits>

#include "engine/math/Math.h"

struct KniveProperties {
  float damage = 0.0f;  // row damage x the player's damage at the last layout
  float size = 0.0f;    // scale while out
  float3 standPos{0.0f};
  quaternion rotate = math::Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
  bool isActive = false;  // out: at its slot, full size, cuts; in: at the centre, scale 0, harmless
};

static_assert(std::is_trivially_copyable_v<KniveProperties>);
