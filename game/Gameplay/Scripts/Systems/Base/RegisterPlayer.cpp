// The player: input, movement, the camera and the things that follow the player.
//   Files    Authoring/PlayerAuthoring, Components/PlayerProperties, Aspects/PlayerAspect,
//            Systems/Base/InputSystem, PlayerControlSystem, CameraFollowSystem, FollowPlayerSystem
//   Systems  InputSystem          initialization group         writes no buffer
//            PlayerControlSystem  fixed step, before physics   writes no buffer
//            CameraFollowSystem   fixed step, after physics    writes the world's camera
//            FollowPlayerSystem   fixed step, after physics    writes the end-simulation buffer
//   Tests    tests/game/Player, tests/game/Systems/InputSystemTest
#include "Gameplay/Scripts/Systems/Base/RegisterPlayer.h"

#include "Gameplay/Scripts/Authoring/PlayerAuthoring.h"
#include "Gameplay/Scripts/Authoring/Skill/ChapterSceneCheck.h"
#include "Gameplay/Scripts/Systems/Base/CameraFollowSystem.h"
#include "Gameplay/Scripts/Systems/Base/FollowPlayerSystem.h"
#include "Gameplay/Scripts/Systems/Base/InputSystem.h"
#include "Gameplay/Scripts/Systems/Base/PlayerControlSystem.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/SystemRegistry.h"

void RegisterPlayer() {
  ecs::SystemRegistry& systems = ecs::SystemRegistry::Instance();
  systems.Add<InputSystem>();
  systems.Add<PlayerControlSystem>();
  systems.Add<CameraFollowSystem>();
  systems.Add<FollowPlayerSystem>();
  ecs::BakerRegistry::Instance().Add<PlayerBaker>("PlayerAuthoring");
  ecs::SceneLoader::AddSceneCheck("Player", &ChapterSceneCheck::RequireOneActivePlayer);
}
