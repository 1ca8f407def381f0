#pragma once
// The world the frame loop updates: "Default World", filled from the SystemRegistry.
#include <cstdint>

#include "engine/ecs/World.h"

namespace ecs {

class DefaultWorld {
 public:
  static constexpr const char* NAME = "Default World";

  // Creates the world on first use.
  static World& Get();
  static bool Exists();
  // Counts the worlds made so far: a new world (after Reset) has a new number, so a holder of
  // its systems can tell that they are gone. 0 before the first.
  static std::uint64_t Generation();
  // Disposes the current world (stopping and destroying its systems) and makes a new one.
  static World& Reset();
  // Disposes the current world and leaves none.
  static void Destroy();
};

}  // namespace ecs
