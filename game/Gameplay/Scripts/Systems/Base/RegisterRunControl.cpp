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
