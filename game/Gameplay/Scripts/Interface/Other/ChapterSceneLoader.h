#pragma once
// Starts a run: loads the chapter's entity scene into the default world on its first frame.
// The stored "Chapter" picks the scene (clamped to the list); a scene named on the command line
// replaces the list.
#include <string>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/scene/Component.h"

class ChapterSceneLoader final : public scene::Component {
 public:
  std::vector<std::string> subSceneToLoad;
  ecs::Entity subScene;

  void Start() override;
  bool IsLoaded() const;
};
