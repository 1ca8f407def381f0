#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"

namespace ui {
namespace {

// The tween lives only as long as `owner`, so the field it writes is never reached once gone.
template <class V>
tween::TweenHandle FieldTo(scene::Component& owner, V* field, V to, float duration) {
  return tween::Tweens::To<V>(
      owner, [field] { return *field; }, [field](const V& value) { *field = value; }, to, duration);
}

}  // namespace

tween::TweenHandle Fade(CanvasGroup& group, float toAlpha, float duration) {
  return FieldTo(group, &group.alpha, toAlpha, duration);
}

tween::TweenHandle Fade(Graphic& graphic, float toAlpha, float duration) {
  return FieldTo(graphic, &graphic.color.a, toAlpha, duration);
}

tween::TweenHandle Recolor(Graphic& graphic, float4 to, float duration) {
  return FieldTo(graphic, &graphic.color, to, duration);
}

tween::TweenHandle FillTo(Image& image, float toAmount, float duration) {
  return FieldTo(image, &image.fillAmount, toAmount, duration);
}

tween::TweenHandle MoveAnchored(RectTransform& rect, float2 to, float duration) {
  return FieldTo(rect, &rect.anchoredPosition, to, duration);
}

}  // namespace ui
