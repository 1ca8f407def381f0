#pragma once
#include <string>

// Registers the game's scenes by build index: 0 home, 1 gameplay. `chapterScene`, when not
// empty, is the entity scene every run loads instead of the stored chapter's.
void RegisterGameScenes(const std::string& chapterScene);
