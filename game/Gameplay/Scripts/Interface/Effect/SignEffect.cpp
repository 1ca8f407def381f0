/*
 * Fades the sprites in from clear on each showing and starts the sign's endless bob, whose handle
 * is kept so that hiding or destroying the component can kill it.
 */
#include "Gameplay/Scripts/Interface/Effect/SignEffect.h"

#include "engine/tween/SceneTweens.h"
#include "engine/tween/SpriteTweens.h"

namespace {

void FadeIn(render::SceneSprite& sprite, float duration) {
  sprite.sprite.color.a = 0.0f;
  tween::Fade(sprite, 1.0f, duration).SetTimeMode(tween::TimeMode::Scaled);
}

}  // namespace

void SignEffect::OnEnable() {
  if (spawnPosSprite) FadeIn(*spawnPosSprite, FADE);
  if (!signSprite) return;
  FadeIn(*signSprite, FADE);
  scene::GameObject& sign = signSprite->GetGameObject();
  // Back to 3.2 first: a bob killed midway would otherwise leave the next one a shorter swing.
  sign.transform.localPosition.y = BOB_TOP;
  effect = tween::LocalMove(sign, tween::Axis::Y, BOB_BOTTOM, BOB)
               .SetEase(tween::Ease::InOutSine)
               .SetLoops(tween::ENDLESS, tween::LoopMode::Yoyo)
               .SetTimeMode(tween::TimeMode::Scaled);
}

void SignEffect::RemapRefs(const scene::RefRemap& remap) {
  remap(spawnPosSprite);
  remap(signSprite);
}
