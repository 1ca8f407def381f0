/*
 * Puts an object at the start scale and starts a scale tween from there, configured through the
 * returned handle.
 */
#include "engine/tween/ScaleTweenSettings.h"

#include "engine/tween/SceneTweens.h"

namespace tween {

TweenHandle PlayScale(scene::GameObject& object, const ScaleTweenSettings& settings) {
  // Set before the tween is created, so the object already shows the start scale during any delay.
  object.transform.localScale = settings.startScale;
  return Scale(object, settings.endScale, settings.duration)
      .SetEase(settings.ease)
      .SetLoops(settings.cycles, settings.cycleMode)
      .SetDelay(settings.delay)
      .SetTimeMode(settings.timeMode);
}

}  // namespace tween
