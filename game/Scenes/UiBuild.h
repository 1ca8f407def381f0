#pragma once
// Builders of the screens' widgets, so the scene builders read as layouts. Sizes and positions
// are canvas units of the 540x960 reference screen; y goes up.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UiBuild {

// Colours of the screens.
inline constexpr float4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr float4 INK{0.10f, 0.08f, 0.13f, 1.0f};
inline constexpr float4 GOLD{1.0f, 0.85f, 0.29f, 1.0f};
inline constexpr float4 DIM{0.03f, 0.02f, 0.06f, 0.72f};

// A 540x960 overlay canvas matching the width (portrait phones) and drawn at this order.
ui::Canvas& Canvas(const std::string& name, int sortingOrder);
// A child placed at `position` from the anchor point of its parent, with this size.
ui::RectTransform& Rect(scene::GameObject& parent, const std::string& name, float2 anchor, float2 position, float2 size);
// A child filling its parent.
ui::RectTransform& Fill(scene::GameObject& parent, const std::string& name);

// A sprite from the loaded sprites; an image without one is a plain colour.
ui::Image& Image(ui::RectTransform& rect, std::string_view sprite, float4 color = WHITE);
// A panel from a frame sprite sliced by its border (sprite pixels), drawn `pixel` units a pixel.
ui::Image& Sliced(ui::RectTransform& rect, std::string_view sprite, float border, float pixel);
// A bar that fills from the left; its back is the rect's own image.
ui::Image& Bar(ui::RectTransform& rect, float4 back, float4 fill, float inset);
ui::Text& Label(ui::RectTransform& rect, std::string text, float size, float4 color = WHITE,
                ui::TextAlign align = ui::TextAlign::Center);
// The sprites behind a text's "<sprite=N>" marks.
void InlineSprites(ui::Text& text, const std::vector<std::string_view>& sprites);

// A framed button with a caption that clicks (the scene's button sound) and calls `onClick` (if
// any); its object carries the name scripts press.
ui::Button& Button(scene::GameObject& parent, const std::string& name, float2 anchor, float2 position, float2 size,
                   std::string_view frame, const std::string& caption, std::function<void()> onClick);
// A full-screen group that takes every press below it: panels and the loading overlay.
ui::CanvasGroup& Blocker(scene::GameObject& parent, const std::string& name, float4 color);

}  // namespace UiBuild
