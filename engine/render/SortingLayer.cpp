/*
 * Holds the ordered list of layer names in the current context and converts between names and
 * positions in it. A layer is just an index, so its meaning depends on the list registered at the
 * time.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Context.h"

namespace render {

SortingLayers::State& SortingLayers::Registered() { return core::Context::Current().Get<State>(); }

void SortingLayers::Register(std::vector<std::string> names) {
  if (names.size() > MAX_COUNT) throw std::invalid_argument("more than 256 sorting layers");
  // Looks for each name among the earlier ones only: in Back, Default, Back the third finds the
  // first and throws.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) !=
        names.begin() + static_cast<std::ptrdiff_t>(i)) {
      throw std::invalid_argument("sorting layer '" + names[i] + "' is registered twice");
    }
  }
  const auto found = std::find(names.begin(), names.end(), DEFAULT);
  if (found == names.end()) throw std::invalid_argument("the sorting layers have no 'Default'");
  // State is touched only after every check, so a refused list leaves the old one in force. The
  // index is taken before the move, while found still points into names, and fits a byte because
  // 256 names end at 255.
  State& state = Registered();
  state.defaultLayer = SortingLayer{static_cast<std::uint8_t>(found - names.begin())};
  state.names = std::move(names);
}

std::optional<SortingLayer> SortingLayers::Find(std::string_view name) {
  const std::vector<std::string>& names = Registered().names;
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return SortingLayer{static_cast<std::uint8_t>(found - names.begin())};
}

SortingLayer SortingLayers::Named(std::string_view name) {
  const std::optional<SortingLayer> layer = Find(name);
  if (!layer) throw std::invalid_argument("unknown sorting layer '" + std::string(name) + "'");
  return *layer;
}

// The view points into the registered names, so a later Register invalidates it. An index beyond
// the list throws std::out_of_range.
std::string_view SortingLayers::Name(SortingLayer layer) { return Registered().names.at(layer.order); }

}  // namespace render
