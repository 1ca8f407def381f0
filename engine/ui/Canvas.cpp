#include "engine/ui/Canvas.h"

#include "engine/scene/EnabledList.h"

namespace ui {

using EnabledCanvases = scene::EnabledList<Canvas>;

Canvas::~Canvas() { EnabledCanvases::Remove(this); }

void Canvas::OnEnable() { EnabledCanvases::Add(this); }

void Canvas::OnDisable() { EnabledCanvases::Remove(this); }

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledCanvases::Items(); }

}  // namespace ui
