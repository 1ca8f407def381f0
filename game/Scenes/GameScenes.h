#pragma once
#include <string>

#include "Scenes/GameServices.h"

// Registers the game's scenes by build index: 0 home, 1 gameplay. `chapterScene`, when not
// empty, is the entity scene every run loads instead of the stored chapter's. A sound or skill
// the scenes need that is missing or bad throws core::DataError naming its file.
void RegisterGameScenes(const std::string& chapterScene, GameServices services);
