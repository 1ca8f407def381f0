#pragma once
// The UI components of one object, sorted by role. The layout reads them every frame; finding
// them by casting every component every frame would cost more than the layout itself, so they
// are kept and sorted again only when the object's list of components changes.
#include <vector>

#include "engine/scene/GameObject.h"

namespace ui {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class Selectable;

class UiParts {
 public:
  UiParts() = default;
  // A copy belongs to another object: it starts empty.
  UiParts(const UiParts&) {}
  UiParts& operator=(const UiParts&) = delete;

  // Up to date for this object's current components.
  void Refresh(const scene::GameObject& object);

  Canvas* canvas = nullptr;
  std::vector<CanvasGroup*> groups;
  std::vector<Selectable*> controls;
  std::vector<LayoutGroup*> layouts;
  std::vector<Graphic*> graphics;

 private:
  // Instance ids are never reused, so a new component in a freed slot is never taken for the old.
  std::vector<int> _seen;
};

// Calls `call` for each part that is enabled and not being destroyed.
template <class T, class F>
void ForEachLive(const std::vector<T*>& parts, F&& call) {
  for (T* part : parts) {
    if (!part->IsMarkedForDestroy() && part->IsEnabled()) call(*part);
  }
}

}  // namespace ui
