#pragma once
// Tweens of UI values, from their value when the tween begins. They are tweens on the component
// they change, not its object: tween::Tweens::Kill(component) stops them, and a destroyed
// component drops them untouched. Chain SetEase, SetLoops and the rest on the handle.
//
//   ui::Fade(loadingGroup, 0.0f, 0.5f).OnComplete([&] { loading.SetActive(false); });
//   ui::FillTo(loadingBar, 1.0f, 1.0f).SetTimeMode(tween::TimeMode::Scaled);
#include "engine/math/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui {

tween::TweenHandle Fade(CanvasGroup& group, float toAlpha, float duration);
// An image's or a text's alpha; Recolor changes all four channels.
tween::TweenHandle Fade(Graphic& graphic, float toAlpha, float duration);
tween::TweenHandle Recolor(Graphic& graphic, float4 to, float duration);
tween::TweenHandle FillTo(Image& image, float toAmount, float duration);
tween::TweenHandle MoveAnchored(RectTransform& rect, float2 to, float duration);

}  // namespace ui
