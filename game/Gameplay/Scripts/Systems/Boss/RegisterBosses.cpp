// The three bosses.
//   Files    Authoring/Enemy/Boss1..3, BossStats, Components/Boss*Properties, Aspects/Boss*Aspect,
//            Systems/Boss/*
//   Systems  Boss1System, Boss2System, Boss3System  fixed step, before physics  write the
//            end-simulation buffer
//   Tests    tests/game/Bosses
#include "Gameplay/Scripts/Systems/Boss/RegisterBosses.h"

#include "Gameplay/Scripts/Authoring/Enemy/Boss1.h"
#include "Gameplay/Scripts/Authoring/Enemy/Boss2.h"
#include "Gameplay/Scripts/Authoring/Enemy/Boss3.h"
#include "Gameplay/Scripts/Systems/Boss/Boss1System.h"
#include "Gameplay/Scripts/Systems/Boss/Boss2System.h"
#include "Gameplay/Scripts/Systems/Boss/Boss3System.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/SystemRegistry.h"

void RegisterBosses() {
  ecs::SystemRegistry& systems = ecs::SystemRegistry::Instance();
  systems.Add<Boss1System>();
  systems.Add<Boss2System>();
  systems.Add<Boss3System>();
  ecs::BakerRegistry& bakers = ecs::BakerRegistry::Instance();
  bakers.Add<Boss1Baker>("Boss1");
  bakers.Add<Boss2Baker>("Boss2");
  bakers.Add<Boss3Baker>("Boss3");
}
