/*
 * Starts the load of one chapter's scene and keeps the entity it gets back, so that IsLoaded can
 * ask the default world about it later.
 */
#include "Gameplay/Scripts/Interface/Other/ChapterSceneLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/settings/SharedSettings.h"

void ChapterSceneLoader::Start() {
  core::Time::SetTargetFrameRate(60);
  if (subSceneToLoad.empty()) {
    core::Log::Error("The gameplay scene names no chapter scene; the run stays empty");
    return;
  }
  // Needs the non-empty list checked above, or last would be -1. With three scenes last is 2, so a
  // stored 7 loads scene 2.
  const int last = static_cast<int>(subSceneToLoad.size()) - 1;
  const int chapter = std::clamp(settings::Shared().GetInt("Chapter", 0), 0, last);
  subScene = ecs::SceneLoader::LoadSceneAsync(ecs::DefaultWorld::Get(), subSceneToLoad[static_cast<size_t>(chapter)]);
}

bool ChapterSceneLoader::IsLoaded() const {
  return !subScene.IsNull() && ecs::SceneLoader::IsSceneLoaded(ecs::DefaultWorld::Get(), subScene);
}
