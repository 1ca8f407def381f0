#pragma once
// Sorting layers by name, in the drawing order the game registers: a later layer is drawn over
// an earlier one. Until the game registers its own there is only "Default".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace render {

struct SortingLayer {
  std::uint8_t order = 0;  // place in the drawing order
  friend constexpr bool operator==(SortingLayer, SortingLayer) = default;
};

class SortingLayers {
 public:
  static constexpr std::string_view DEFAULT = "Default";
  static constexpr std::size_t MAX_COUNT = 256;

  // Replaces the layers with `names`, back to front. Throws std::invalid_argument when "Default"
  // is missing, a name repeats or there are more than MAX_COUNT. Main thread, before drawing.
  static void Register(std::vector<std::string> names);
  static std::optional<SortingLayer> Find(std::string_view name);
  // Throws std::invalid_argument naming an unknown layer.
  static SortingLayer Named(std::string_view name);
  static std::string_view Name(SortingLayer layer);
  // Where things go that name no layer.
  static SortingLayer Default() { return Registered().defaultLayer; }

 private:
  struct State {
    std::vector<std::string> names{std::string(DEFAULT)};
    SortingLayer defaultLayer{};
  };
  // Made on first use, so a registration during static start-up finds it ready.
  static State& Registered();
};

}  // namespace render
