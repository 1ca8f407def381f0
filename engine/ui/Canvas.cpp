#include "engine/ui/Canvas.h"

#include <algorithm>

namespace ui {
namespace {

std::vector<Canvas*>& EnabledList() {
  static std::vector<Canvas*> enabled;
  return enabled;
}

}  // namespace

Canvas::~Canvas() { std::erase(EnabledList(), this); }

void Canvas::OnEnable() { EnabledList().push_back(this); }

void Canvas::OnDisable() { std::erase(EnabledList(), this); }

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledList(); }

}  // namespace ui
