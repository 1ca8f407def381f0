#pragma once
// Grows entities marked with ScaleTag by the frame's delta time per second until their scale
// reaches 1 (not clamped, so it may end slightly above), then drops the tag. Stands still at
// time scale 0.
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"

class ScaleUpSystem final : public ecs::System {
 public:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::vector<ecs::Entity> _grown;
};
