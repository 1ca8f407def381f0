#pragma once
// The kunai, once per frame while one exists: LeafKunaiJob flies them in parallel, then
// LeafKunaiHit lets them pierce what they touched in the last physics step. Created switched
// off: the first kunai pick switches it on.
#include "Gameplay/Scripts/Components/Aspects/LeafKunaiAspect.h"
#include "Gameplay/Scripts/Components/LeafKunaiProperties.h"
#include "Gameplay/Scripts/Systems/Base/ProjectileSystem.h"

class LeafKunaiSystem final : public ProjectileSystem<LeafKunaiProperties, LeafKunaiAspect> {
 public:
  void OnUpdate() override;
};
