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
