#pragma once
// The boomerangs, once per frame while one exists: the player's position is read, then
// BananaBoomerangJob flies them in parallel and BananaBoomerangHit lets them cut what they
// touched in the last physics step. Created switched off: the first banana pick switches it on.
#include "Gameplay/Scripts/Components/Aspects/BananaBoomerangAspect.h"
#include "Gameplay/Scripts/Components/BananaBoomerangProperties.h"
#include "Gameplay/Scripts/Systems/Base/ProjectileSystem.h"

class BananaBoomerangSystem final : public ProjectileSystem<BananaBoomerangProperties, BananaBoomerangAspect> {
 public:
  void OnUpdate() override;
};
