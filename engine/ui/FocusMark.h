#pragma once
// The frame a keyboard or gamepad player sees around the selected control: a bright ring just
// outside it, drawn with the control's own canvas so a box above still covers it.
#include "engine/render/Renderer.h"
#include "engine/ui/UiLayout.h"

namespace ui {

class Selectable;

inline constexpr float4 FOCUS_MARK_COLOR{1.0f, 0.86f, 0.18f, 1.0f};

// Draws nothing unless `selected` is reachable in `layout` (see EventSystem::CanReach).
void DrawFocusMark(const UiLayout& layout, const Selectable* selected, render::Renderer& renderer);

}  // namespace ui
