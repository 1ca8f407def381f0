#pragma once
// The game's sorting layers, back to front: the ground, loose things, effects, the units, their
// shots, the screens and the floating numbers over everything.
void RegisterGameSortingLayers();
