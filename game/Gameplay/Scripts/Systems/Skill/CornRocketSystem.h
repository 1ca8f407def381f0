#pragma once
// The rockets, once per frame on the main thread while one exists: each flies toward its target
// and, once within 0.2 units of it, bursts where it stands (the blast shared with the tomato) and
// goes. Rockets touch nothing on the way. Jobs are complete before any system's update returns,
// so no job is writing units while the blasts write them here. Blast effects and removals land at
// the end of this frame. Created switched off: the first corn pick switches it on.
#include <optional>

#include "Gameplay/Scripts/Components/CornRocketProperties.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsStepSystem.h"

class CornRocketSystem final : public ecs::System {
 public:
  static constexpr float BURST_DISTANCE = 0.2f;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::optional<ecs::Query<ecs::LocalTransform, CornRocketProperties>> _rockets;
  const physics::PhysicsStepSystem* _physics = nullptr;  // checked at creation
};
