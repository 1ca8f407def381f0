#include "Gameplay/Scripts/Interface/Other/Widgets.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/UiTweens.h"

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
  overlay.alpha = 1.0f;
  return ui::Fade(overlay, 0.0f, seconds)
      .SetTimeMode(tween::TimeMode::Scaled)
      .OnComplete([target = scene::Ref<ui::CanvasGroup>(overlay)] { SetShown(target, false); });
}

void ShowOverlay(ui::CanvasGroup& overlay) {
  overlay.alpha = 1.0f;
  overlay.GetGameObject().SetActive(true);
}

tween::TweenHandle FillUp(ui::Image& bar, float seconds) {
  bar.fillAmount = 0.0f;
  return ui::FillTo(bar, 1.0f, seconds).SetTimeMode(tween::TimeMode::Scaled);
}

tween::TweenHandle Blink(ui::Graphic& graphic, float from, float to, float seconds, tween::TimeMode mode) {
  graphic.color.a = from;
  return ui::Fade(graphic, to, seconds)
      .SetEase(tween::Ease::InOutSine)
      .SetLoops(tween::ENDLESS, tween::LoopMode::Yoyo)
      .SetTimeMode(mode);
}

}  // namespace Widgets
