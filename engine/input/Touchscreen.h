#pragma once
// Touch fingers for on-screen controls. Nothing is recorded while tracking is off: fingers are
// tracked, and their events delivered, only between EnableTracking and DisableTracking.
// Positions are window pixels, origin top-left, y down. Like a real screen it holds a few fingers
// at most: a new finger beyond MAX_FINGERS is not tracked, so no source (a script above all) can
// make the per-frame work on fingers grow.
#include "engine/core/Action.h"
#include "engine/math/Math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace input {

struct Finger {
  int64_t id = 0;
  float2 screenPosition{0.0f};
  float2 startScreenPosition{0.0f};  // where it went down
};

class Touchscreen {
 public:
  // The id the mouse's left button uses when it stands in for a finger.
  static constexpr int64_t MOUSE_FINGER_ID = -1;
  static constexpr std::size_t MAX_FINGERS = 10;

  void EnableTracking() { _tracking = true; }
  void DisableTracking();
  bool IsTracking() const { return _tracking; }

  void FingerDown(int64_t id, float2 screenPosition);
  void FingerMove(int64_t id, float2 screenPosition);
  void FingerUp(int64_t id, float2 screenPosition);

  const std::vector<Finger>& ActiveFingers() const { return _fingers; }

  core::Action<const Finger&> onFingerDown;
  core::Action<const Finger&> onFingerMove;
  core::Action<const Finger&> onFingerUp;

 private:
  Finger* Find(int64_t id);

  bool _tracking = false;
  std::vector<Finger> _fingers;
};

}  // namespace input
