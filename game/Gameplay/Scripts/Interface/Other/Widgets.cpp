/*
 * Puts the check for an absent widget in front of each setter, so callers pass their references
 * unchecked; Blink takes a live graphic instead and hands back the tween that drives it.
 */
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
  } catch (const core::DataError& e) {
    // One unknown sprite name must not break off the rest of a screen's setup.
    core::Log::Warning("{}", e.what());
  }
}

void SetShown(const scene::Ref<scene::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

tween::TweenHandle Blink(ui::Graphic& graphic, float from, float to, float seconds, tween::TimeMode mode) {
  // The fade is given only its target, so the starting alpha is set first. The loop has no end:
  // the caller keeps the handle to kill it.
  graphic.color.a = from;
  return ui::Fade(graphic, to, seconds)
      .SetEase(tween::Ease::InOutSine)
      .SetLoops(tween::ENDLESS, tween::LoopMode::Yoyo)
      .SetTimeMode(mode);
}

}  // namespace Widgets
