#pragma once
// Tweens of a scene sprite's tint, from its tint when the tween begins. They are tweens on the
// sprite component, not its object: Tweens::Kill(sprite) stops them.
#include "engine/math/Math.h"
#include "engine/render/SceneSprite.h"
#include "engine/tween/TweenHandle.h"

namespace tween {

TweenHandle Fade(render::SceneSprite& sprite, float toAlpha, float duration);
TweenHandle Recolor(render::SceneSprite& sprite, float4 to, float duration);

}  // namespace tween
