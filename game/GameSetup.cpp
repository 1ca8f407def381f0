#include "GameSetup.h"

#include "Framework/CommonFeatures/BoxTemplates.h"
#include "Framework/Scripts/Common/ApplicationStart.h"
#include "Gameplay/Scripts/Systems/Base/RegisterAnimation.h"
#include "Gameplay/Scripts/Systems/Base/RegisterEnemies.h"
#include "Gameplay/Scripts/Systems/Base/RegisterFeedback.h"
#include "Gameplay/Scripts/Systems/Boss/RegisterBosses.h"
#include "Gameplay/Scripts/Systems/Skill/RegisterWeapons.h"
#include "Gameplay/Scripts/Systems/Base/RegisterPlayer.h"
#include "Gameplay/Scripts/Systems/Base/RegisterRunControl.h"
#include "Scenes/GameScenes.h"
#include "Scenes/GameSortingLayers.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/physics/PhysicsBakers.h"
#include "engine/physics/PhysicsStepSystem.h"

void RegisterGame(const GameFlags& flags, GameServices services) {
  ApplicationStart::Register();
  RegisterBoxTemplates();
  RegisterGameScenes(flags.scene, services);
  RegisterGameWorld();
}

void RegisterGameWorld() {
  // A world gets the game's systems once each however often this runs; bakers and checks are keyed.
  ecs::SystemRegistry::Instance().Clear();
  RegisterGameSortingLayers();
  // First: the enemy, boss and weapon systems take the physics step when they are created.
  ecs::SystemRegistry::Instance().Add<physics::PhysicsStepSystem>();
  physics::RegisterPhysicsBakers();
  RegisterAnimation();
  RegisterPlayer();
  RegisterRunControl();
  RegisterFeedback();
  RegisterEnemies();
  RegisterBosses();
  RegisterWeapons();
}
