#pragma once
// The blades, on each fixed step after the physics step while a holder and a blade exist:
// KniveJob eases every blade in parallel, then KniveHit lets the blades that are out cut the
// enemies they touched in this step.
#include "Gameplay/Scripts/Components/Aspects/KniveAspect.h"
#include "Gameplay/Scripts/Components/KniveProperties.h"
#include "Gameplay/Scripts/Systems/Base/ProjectileSystem.h"

class KniveSystem final : public ProjectileSystem<KniveProperties, KniveAspect> {
 public:
  void OnUpdate() override;

 protected:
  void Configure() override;
};
