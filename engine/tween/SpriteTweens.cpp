/*
 * Both functions give Tweens::To a getter and a setter built on a pointer to the sprite's colour,
 * with the sprite itself as the target.
 */
#include "engine/tween/SpriteTweens.h"

#include "engine/tween/Tweens.h"

namespace tween {

TweenHandle Fade(render::SceneSprite& sprite, float toAlpha, float duration) {
  // Points into the sprite, so it may be used only while the tween's target lives; the tween
  // checks that before each step.
  float4* color = &sprite.sprite.color;
  return Tweens::To<float>(
      sprite, [color] { return color->a; }, [color](const float& a) { color->a = a; }, toAlpha, duration);
}

TweenHandle Recolor(render::SceneSprite& sprite, float4 to, float duration) {
  float4* color = &sprite.sprite.color;
  return Tweens::To<float4>(
      sprite, [color] { return *color; }, [color](const float4& c) { *color = c; }, to, duration);
}

}  // namespace tween
