/*
 * Sorts an object's components into lists by role, and keeps the lists while the components' ids,
 * in order, match those of the last sort.
 */
#include "engine/ui/UiParts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

namespace ui {

void UiParts::Refresh(const scene::GameObject& object) {
  const std::size_t count = object.ComponentCount();
  bool same = _seen.size() == count;
  for (std::size_t i = 0; same && i < count; ++i) same = _seen[i] == object.ComponentAt(i).InstanceId();
  if (same) return;

  _seen.clear();
  canvas = nullptr;
  groups.clear();
  controls.clear();
  layouts.clear();
  graphics.clear();
  // Disabled components are listed too, since turning one on does not change the ids; readers must
  // check for that, as ForEachLive does.
  for (std::size_t i = 0; i < count; ++i) {
    scene::Component& component = object.ComponentAt(i);
    _seen.push_back(component.InstanceId());
    // Only the first canvas is kept. The casts are independent, so one component can fill several
    // roles.
    if (auto* c = dynamic_cast<Canvas*>(&component); c && !canvas) canvas = c;
    if (auto* g = dynamic_cast<CanvasGroup*>(&component)) groups.push_back(g);
    if (auto* s = dynamic_cast<Selectable*>(&component)) controls.push_back(s);
    if (auto* l = dynamic_cast<LayoutGroup*>(&component)) layouts.push_back(l);
    if (auto* g = dynamic_cast<Graphic*>(&component)) graphics.push_back(g);
  }
}

}  // namespace ui
