#pragma once
#include "Gameplay/Scripts/Components/Aspects/Boss1Aspect.h"
#include "Gameplay/Scripts/Systems/Boss/BossSystem.h"

// Drives the boss of the charging kind.
class Boss1System final : public BossSystem<Boss1Aspect> {
 protected:
  void Initialise(Boss1Aspect& boss, ecs::CommandBuffer&) override { boss.InitEntity(); }
};
