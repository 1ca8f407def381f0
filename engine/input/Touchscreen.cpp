/*
 * Keeps the list of fingers now on the screen and tells listeners of each change. A finger enters
 * on down, is updated by move and leaves on up; moves and ups of an id not in the list are
 * dropped. The list is updated before listeners run.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>

namespace input {

void Touchscreen::DisableTracking() {
  _tracking = false;
  _fingers.clear();
}

void Touchscreen::FingerDown(int64_t id, float2 screenPosition) {
  if (!_tracking) return;
  Finger* finger = Find(id);
  if (finger == nullptr) {
    if (_fingers.size() >= MAX_FINGERS) return;
    _fingers.push_back({id, screenPosition, screenPosition});
    finger = &_fingers.back();
  } else {  // a lost up event: treat it as a new touch of the same finger
    *finger = {id, screenPosition, screenPosition};
  }
  // Listeners get a copy, as one that changes the list could leave the pointer dangling.
  onFingerDown.Invoke(Finger(*finger));
}

void Touchscreen::FingerMove(int64_t id, float2 screenPosition) {
  Finger* finger = _tracking ? Find(id) : nullptr;
  // A move to the same position raises no event.
  if (finger == nullptr || finger->screenPosition == screenPosition) return;
  finger->screenPosition = screenPosition;
  onFingerMove.Invoke(Finger(*finger));
}

void Touchscreen::FingerUp(int64_t id, float2 screenPosition) {
  Finger* finger = _tracking ? Find(id) : nullptr;
  if (finger == nullptr) return;
  finger->screenPosition = screenPosition;
  // Copied first because the erase invalidates the pointer.
  const Finger lifted = *finger;
  std::erase_if(_fingers, [id](const Finger& f) { return f.id == id; });
  onFingerUp.Invoke(lifted);
}

Finger* Touchscreen::Find(int64_t id) {
  auto it =
      std::find_if(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.id == id; });
  return it == _fingers.end() ? nullptr : &*it;
}

}  // namespace input
