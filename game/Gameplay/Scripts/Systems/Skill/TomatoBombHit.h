#pragma once
// Tomatoes bursting on the enemies they touched in the last physics step: every touch is a blast
// where the tomato is now (after this frame's flight), and the tomato goes. Enemies' units are
// written at once; the blast effects and the removals land at the end of this frame.
#include <vector>

#include "Gameplay/Scripts/Components/TomatoBombProperties.h"
#include "Gameplay/Scripts/Systems/Skill/Blast.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/physics/PhysicsEvent.h"

struct TomatoBombHit {
  ecs::ComponentLookup<TomatoBombProperties> tomatos;
  Blast blast;
  ecs::CommandBuffer ecbEOS;

  void Execute(const std::vector<physics::PhysicsEvent>& triggerEvents);
};
