#pragma once
#include "GameFlags.h"
#include "Scenes/GameServices.h"

// Everything the game brings to the engine before the first frame: its scenes, the systems of
// a run's world and the bakers of its entity scenes.
void RegisterGame(const GameFlags& flags, GameServices services);
// The systems and bakers alone: what a run's world needs, without scenes. Calling it again
// registers the same set afresh.
void RegisterGameWorld();
