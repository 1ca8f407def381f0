/*
 * Restarts the scale and the fade on each enable, first killing tweens still running from the last
 * showing and resetting the values they had changed.
 */
#include "Gameplay/Scripts/Interface/Other/PopEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void PopEffect::OnEnable() {
  scene::GameObject& object = GetGameObject();
  tween::Tweens::Kill(object);
  object.transform.localScale = float3(0.3f);
  tween::Scale(object, 1.2f, SECONDS).SetEase(tween::Ease::OutBack).SetTimeMode(tween::TimeMode::Real);
  if (ui::Image* image = object.GetComponent<ui::Image>()) {
    // The fade's target is the image, not the object, so it is killed separately.
    tween::Tweens::Kill(*image);
    image->color.a = 1.0f;
    ui::Fade(*image, 0.0f, SECONDS).SetTimeMode(tween::TimeMode::Real);
  }
}
