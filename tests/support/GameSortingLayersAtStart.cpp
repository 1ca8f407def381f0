// Game tests read data that names the game's sorting layers, as the game registers them.
#include "Scenes/GameSortingLayers.h"
#include "support/FreshContext.h"

namespace {

[[maybe_unused]] const bool registered = [] {
  StartEachContextWith(RegisterGameSortingLayers);
  return true;
}();

}  // namespace
