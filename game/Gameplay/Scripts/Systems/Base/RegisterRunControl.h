#pragma once

// Adds run control and pickups to the systems of every new world, and the game-control baker
// under "GameControlAuthoring". Items grow to full size through RegisterFeedback. Call once at
// start-up.
void RegisterRunControl();
