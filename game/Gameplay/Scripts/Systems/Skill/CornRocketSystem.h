#pragma once
// The rockets, once per frame on the main thread while one exists: each flies toward its target
// and, once within 0.2 units of it, bursts where it stands (the blast shared with the tomato) and
// goes. Rockets touch nothing on the way. Jobs are complete before any system's update returns,
// so no job is writing units while the blasts write them here. Blast effects and removals land at
// the end of this frame. Created switched off: the first corn pick switches it on.
#include "Gameplay/Scripts/Components/Aspects/CornRocketAspect.h"
#include "Gameplay/Scripts/Components/CornRocketProperties.h"
#include "Gameplay/Scripts/Systems/Base/ProjectileSystem.h"

class CornRocketSystem final : public ProjectileSystem<CornRocketProperties, CornRocketAspect> {
 public:
  static constexpr float BURST_DISTANCE = 0.2f;

  void OnUpdate() override;
};
