/*
 * Clamps a 64-bit duration into int range before the narrowing cast, so negative values become 0.
 */
#include "Gameplay/Scripts/Others/Vibrator.h"

#include <algorithm>
#include <limits>

#include "engine/services/Vibration.h"

void Vibrator::Vibrate(int64_t milliseconds) {
  constexpr int64_t LONGEST = std::numeric_limits<int>::max();
  services::Vibration().Vibrate(static_cast<int>(std::clamp<int64_t>(milliseconds, 0, LONGEST)));
}
