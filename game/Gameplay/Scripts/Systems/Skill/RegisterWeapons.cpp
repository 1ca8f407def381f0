// The weapons (the knife ring so far).
//   Files    Authoring/Skill/*, Components/Knive*, Aspects/Knive*, Systems/Skill/*
//   Systems  KniveHolderSystem  simulation group           writes the begin-simulation buffer
//            KniveSystem        fixed step, after physics  writes the begin-simulation buffer
//   Tests    tests/game/Weapons
#include "Gameplay/Scripts/Systems/Skill/RegisterWeapons.h"

#include "Gameplay/Scripts/Authoring/Skill/ChapterSceneCheck.h"
#include "Gameplay/Scripts/Authoring/Skill/KniveAuthoring.h"
#include "Gameplay/Scripts/Authoring/Skill/KniveHolderAuthoring.h"
#include "Gameplay/Scripts/Systems/Skill/KniveHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/KniveSystem.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/SystemRegistry.h"

void RegisterWeapons() {
  ecs::SystemRegistry& systems = ecs::SystemRegistry::Instance();
  systems.Add<KniveHolderSystem>();
  systems.Add<KniveSystem>();
  ecs::BakerRegistry& bakers = ecs::BakerRegistry::Instance();
  bakers.Add<KniveHolderBaker>("KniveHolder");
  bakers.Add<KniveBaker>("Knive");
  ecs::SceneLoader::AddSceneCheck("KniveHolder", &ChapterSceneCheck::RequireKniveHolder);
}
