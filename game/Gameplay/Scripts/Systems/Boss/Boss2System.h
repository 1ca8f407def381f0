#pragma once
#include "Gameplay/Scripts/Components/Aspects/Boss2Aspect.h"
#include "Gameplay/Scripts/Systems/Boss/BossSystem.h"

// Drives the boss of the spiral-casting kind.
class Boss2System final : public BossSystem<Boss2Aspect> {
 protected:
  void Initialise(Boss2Aspect& boss, ecs::CommandBuffer&) override { boss.InitEntity(); }
};
