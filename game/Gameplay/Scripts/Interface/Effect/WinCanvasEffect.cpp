/*
 * Replays the panel's entrance whenever it is shown; each reference may be unset, and then its
 * part is skipped.
 */
#include "Gameplay/Scripts/Interface/Effect/WinCanvasEffect.h"

#include "Gameplay/Scripts/Interface/Effect/PopIn.h"
#include "engine/tween/Tweens.h"

void WinCanvasEffect::OnEnable() {
  if (lightEffect) PopIn(*lightEffect, POP);
  if (starEffect) PopIn(starEffect->GetGameObject(), POP);
  if (panel) PopIn(*panel, POP);
  if (lightEffect) {
    lightEffect->transform.localRotation = math::IdentityRotation();
    // Speed-based, so the last number is a speed and not a duration: 180 degrees at 10 a second
    // make one loop last 18 s.
    tween::RotateZ(*lightEffect, LIGHT_TURN, LIGHT_DEGREES_PER_SECOND)
        .SetSpeedBased()
        .SetEase(tween::Ease::Linear)
        .SetLoops(tween::ENDLESS, tween::LoopMode::Restart)
        .SetTimeMode(tween::TimeMode::Real);
  }
  if (starEffect) {
    // The setter holds a plain pointer, so this tween must end before the image does.
    ui::Image* star = starEffect.Get();
    tween::Tweens::FromTo<float>(*star, 0.0f, 1.0f, STAR_BLINK, [star](const float& a) { star->color.a = a; })
        .SetLoops(tween::ENDLESS, tween::LoopMode::Yoyo)
        .SetTimeMode(tween::TimeMode::Real);
  }
}

// Every running tween of the application, other panels' too.
void WinCanvasEffect::OnDisable() { tween::Tweens::KillAll(); }

void WinCanvasEffect::RemapRefs(const scene::RefRemap& remap) {
  remap(lightEffect);
  remap(starEffect);
  remap(panel);
}
