#include "Gameplay/Scripts/Interface/Other/Widgets.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/tween/Tweens.h"

namespace Widgets {

void SetText(const scene::Ref<ui::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

void SetFill(const scene::Ref<ui::Image>& image, float fill) {
  if (image) image->fillAmount = fill;
}

void SetSprite(const scene::Ref<ui::Image>& image, std::string_view sprite) {
  const render::SpriteRegistry* sprites = render::SpriteRegistry::Main();
  if (!image || sprites == nullptr) return;
  try {
    image->sprite = sprites->Get(sprite);
  } catch (const std::out_of_range& e) {
    core::Log::Warning("{}", e.what());
  }
}

void SetShown(const scene::Ref<scene::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

tween::TweenHandle FadeOut(ui::CanvasGroup& overlay, float seconds) {
  scene::Ref<ui::CanvasGroup> target(overlay);
  return tween::Tweens::FromTo<float>(target, 1.0f, 0.0f, seconds, [target](float a) { target->alpha = a; })
      .SetTimeMode(tween::TimeMode::Scaled)
      .OnComplete([target] { SetShown(target, false); });
}

void ShowOverlay(ui::CanvasGroup& overlay) {
  overlay.alpha = 1.0f;
  overlay.GetGameObject().SetActive(true);
}

tween::TweenHandle FillUp(ui::Image& bar, float seconds) {
  scene::Ref<ui::Image> target(bar);
  return tween::Tweens::FromTo<float>(target, 0.0f, 1.0f, seconds, [target](float f) { target->fillAmount = f; })
      .SetTimeMode(tween::TimeMode::Scaled);
}

tween::TweenHandle Blink(ui::Graphic& graphic, float from, float to, float seconds, tween::TimeMode mode) {
  scene::Ref<ui::Graphic> target(graphic);
  return tween::Tweens::FromTo<float>(target, from, to, seconds, [target](float a) { target->color.a = a; })
      .SetEase(tween::Ease::InOutSine)
      .SetLoops(tween::ENDLESS, tween::LoopMode::Yoyo)
      .SetTimeMode(mode);
}

}  // namespace Widgets
