// Run control: the match clock, waves, boss phases, orbs and items, the win and the loss.
//   Files    Authoring/GameControlAuthoring, Components/GameControlProperties, WaveDataHolder,
//            Systems/Base/GameControlSystem, ItemAndExpSystem
//   Systems  GameControlSystem  simulation group  writes the begin-simulation buffer
//            ItemAndExpSystem   simulation group  writes the begin-simulation buffer
//   Tests    tests/game/Systems/Base, tests/game/Authoring
#include "Gameplay/Scripts/Systems/Base/RegisterRunControl.h"

#include "Gameplay/Scripts/Authoring/GameControlAuthoring.h"
#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "Gameplay/Scripts/Systems/Base/ItemAndExpSystem.h"
#include "engine/ecs/SystemRegistry.h"

void RegisterRunControl() {
  ecs::SystemRegistry& systems = ecs::SystemRegistry::Instance();
  systems.Add<GameControlSystem>();
  systems.Add<ItemAndExpSystem>();
  ecs::BakerRegistry::Instance().Add<GameControlBaker>("GameControlAuthoring");
}
