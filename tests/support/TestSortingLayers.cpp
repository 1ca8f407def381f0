// The engine's drawing tests name a few layers, back to front, as a game would register them.
#include "engine/render/SortingLayer.h"
#include "support/FreshContext.h"

namespace {

[[maybe_unused]] const bool registered = [] {
  StartEachContextWith([] { render::SortingLayers::Register({"Background", "Default", "Effect", "Unit", "Popup"}); });
  return true;
}();

}  // namespace
