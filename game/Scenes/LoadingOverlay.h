#pragma once
// The loading overlay both scenes start under and leave behind: a canvas over every other, with
// a title and the loading bar; shown at the start, hidden by its fade.
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

struct LoadingOverlay {
  scene::Ref<ui::CanvasGroup> group;
  scene::Ref<ui::Image> bar;
};

LoadingOverlay BuildLoadingOverlay();
