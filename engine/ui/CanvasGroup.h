#pragma once
// Fades and locks a whole subtree: alphas multiply down the tree, and a group that is not
// interactable (or lets the pointer through) makes every control below it so too.
#include "engine/scene/Component.h"

namespace ui {

class CanvasGroup final : public scene::Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  // False lets the pointer through to whatever lies below the group's graphics.
  bool blocksRaycasts = true;
};

}  // namespace ui
