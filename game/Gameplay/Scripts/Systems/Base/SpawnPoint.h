#pragma once
// Points around a centre for spawning: a direction from a uniform point of the square [-1, 1]^2
// normalised (so the diagonals are slightly favoured), then the distance. The draw order
// (x, y, distance) is part of what makes a seeded run repeat.
#include "engine/math/Math.h"

// At a distance uniform in [minDistance, maxDistance]. The centre itself when the direction drawn
// is too short to normalise.
float3 SpawnPoint(float3 centre, float minDistance, float maxDistance);
// At exactly `distance`.
float3 SpawnPoint(float3 centre, float distance);
