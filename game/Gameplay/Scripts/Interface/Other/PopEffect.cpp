#include "Gameplay/Scripts/Interface/Other/PopEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void PopEffect::OnEnable() {
  scene::GameObject& object = GetGameObject();
  tween::Tweens::Kill(object);
  object.transform.localScale = float3(0.3f);
  tween::Scale(object, 1.2f, SECONDS).SetEase(tween::Ease::OutBack).SetTimeMode(tween::TimeMode::Real);
  if (ui::Image* image = object.GetComponent<ui::Image>()) {
    scene::Ref<ui::Image> target(image);
    tween::Tweens::Kill(*image);
    tween::Tweens::FromTo<float>(target, 1.0f, 0.0f, SECONDS, [target](float a) { target->color.a = a; })
        .SetTimeMode(tween::TimeMode::Real);
  }
}
