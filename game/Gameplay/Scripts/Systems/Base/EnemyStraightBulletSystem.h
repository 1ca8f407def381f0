#pragma once
// Enemy projectiles, once per frame in the simulation group: EnemyStraightBulletJob flies and
// expires them in parallel, then EnemyStraightBulletHit lets those that touched the player in
// the last physics step hurt it. Both record destructions into end-simulation buffers of their
// own. At time scale 0 nothing flies or ages.
#include <optional>

#include "Gameplay/Scripts/Components/Aspects/EnemyStraightBulletAspect.h"
#include "Gameplay/Scripts/Components/EnemyStraightBulletProperties.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Base/ProjectileSystem.h"
#include "engine/ecs/ComponentLookup.h"

class EnemyStraightBulletSystem final
    : public ProjectileSystem<EnemyStraightBulletProperties, EnemyStraightBulletAspect> {
 public:
  void OnUpdate() override;

  std::optional<ecs::ComponentLookup<EnemyStraightBulletProperties>> enemybullet;
  std::optional<ecs::ComponentLookup<PlayerProperties>> player;
  std::optional<ecs::ComponentLookup<UnitProperties>> units;

 protected:
  void Configure() override;
};
