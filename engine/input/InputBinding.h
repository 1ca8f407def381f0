#pragma once
// One binding of an action, resolved: a single control, or a "2DVector" composite whose parts
// each hold the controls bound to them.
#include "engine/input/ControlPath.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace input {

enum class CompositePart : int { Up, Down, Left, Right, Count };

inline constexpr int COMPOSITE_PART_COUNT = static_cast<int>(CompositePart::Count);

struct InputBinding {
  std::string name;
  std::optional<ControlPath> control;  // empty for a composite
  std::array<std::vector<ControlPath>, COMPOSITE_PART_COUNT> parts;

  bool IsComposite() const { return !control.has_value(); }
};

}  // namespace input
