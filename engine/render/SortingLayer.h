#pragma once
// Named sorting layers in their fixed drawing order: a later layer is drawn over an earlier one.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace render {

enum class SortingLayer : std::uint8_t { Background, Default, Effect, Unit, Projectile, UI, Popup };

inline constexpr std::array<std::string_view, 7> SORTING_LAYER_NAMES = {
    "Background", "Default", "Effect", "Unit", "Projectile", "UI", "Popup"};

inline std::string_view SortingLayerName(SortingLayer layer) {
  return SORTING_LAYER_NAMES[static_cast<std::size_t>(layer)];
}

inline std::optional<SortingLayer> SortingLayerFromName(std::string_view name) {
  for (std::size_t i = 0; i < SORTING_LAYER_NAMES.size(); ++i) {
    if (SORTING_LAYER_NAMES[i] == name) return static_cast<SortingLayer>(i);
  }
  return std::nullopt;
}

}  // namespace render
