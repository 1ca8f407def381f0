/*
 * On each enable, snaps the object to startScale, then tweens it to endScale with the configured
 * ease, loops, delay and time mode, keeping the handle in currentTween.
 */
#include "Gameplay/Scripts/Interface/Effect/ScaleEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/SceneTweens.h"

void ScaleEffect::OnEnable() {
  const ScaleTweenSettings& s = scaleTweenSettings;
  GetGameObject().transform.localScale = s.startScale;
  currentTween = tween::Scale(GetGameObject(), s.endScale, s.duration)
                     .SetEase(s.ease)
                     .SetLoops(s.cycles, s.cycleMode)
                     .SetDelay(s.delay)
                     .SetTimeMode(s.timeMode);
}
