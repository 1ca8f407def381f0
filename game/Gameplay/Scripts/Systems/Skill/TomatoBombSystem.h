#pragma once
// The tomatoes, once per frame while one exists: TomatoBombJob flies them in parallel, then
// TomatoBombHit bursts those that touched an enemy in the last physics step. Created switched
// off: the first tomato pick switches it on.
#include "Gameplay/Scripts/Components/Aspects/TomatoBombAspect.h"
#include "Gameplay/Scripts/Components/TomatoBombProperties.h"
#include "Gameplay/Scripts/Systems/Base/ProjectileSystem.h"

class TomatoBombSystem final : public ProjectileSystem<TomatoBombProperties, TomatoBombAspect> {
 public:
  void OnUpdate() override;
};
