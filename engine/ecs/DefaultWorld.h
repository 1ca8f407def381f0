#pragma once
// The world the frame loop updates: "Default World", filled from the SystemRegistry.
#include "engine/ecs/World.h"

namespace ecs {

class DefaultWorld {
 public:
  static constexpr const char* NAME = "Default World";

  // Creates the world on first use.
  static World& Get();
  static bool Exists();
  // Disposes the current world (stopping and destroying its systems) and makes a new one.
  static World& Reset();
  // Disposes the current world and leaves none.
  static void Destroy();
};

}  // namespace ecs
