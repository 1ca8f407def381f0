#pragma once
// The few things the screens do to their widgets, each in one place. An absent widget (a
// reference never set, or an object already destroyed) is skipped: a screen without one of its
// parts still runs.
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Widgets {

void SetText(const scene::Ref<ui::Text>& text, std::string value);
void SetFill(const scene::Ref<ui::Image>& image, float fill);
// The sprite by name from the loaded sprites; unknown names are logged and leave the image.
void SetSprite(const scene::Ref<ui::Image>& image, std::string_view sprite);
void SetShown(const scene::Ref<scene::GameObject>& object, bool shown);
template <class T>
void SetShown(const scene::Ref<T>& component, bool shown) {
  if (component) component->GetGameObject().SetActive(shown);
}

// The alpha going from one value to the other and back for ever.
tween::TweenHandle Blink(ui::Graphic& graphic, float from, float to, float seconds, tween::TimeMode mode);

}  // namespace Widgets
