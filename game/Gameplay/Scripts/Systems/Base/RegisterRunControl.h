#pragma once

// Adds run control, pickups and scale growth to the systems of every new world, and the
// game-control baker under "GameControlAuthoring". Call once at start-up.
void RegisterRunControl();
