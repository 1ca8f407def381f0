#pragma once
// The few UI pieces the local services draw their screens with: a canvas over everything, a
// shade, a panel, a label, a bar, a button. Plain colours, so the stand-ins need no art.
#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace services::overlay {

inline const float4 INK{0.95f, 0.95f, 0.92f, 1.0f};
inline const float4 ACCENT{1.0f, 0.78f, 0.25f, 1.0f};
inline const float4 PANEL{0.12f, 0.13f, 0.18f, 0.97f};

// A persistent overlay canvas drawn over every other one, at the 540x960 reference.
scene::GameObject& Canvas(const std::string& name, int sortingOrder);
ui::RectTransform& Part(scene::GameObject& parent, const char* name, float2 position, float2 size);
ui::Image& Fill(scene::GameObject& object, float4 colour);
ui::Text& Label(scene::GameObject& parent, const char* name, std::string text, float2 position, float2 size,
                float fontSize, float4 colour);
ui::Button& TextButton(scene::GameObject& parent, const char* name, std::string text, float2 position, float2 size,
                       float4 colour, std::function<void()> onClick);

}  // namespace services::overlay
