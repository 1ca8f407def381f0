#pragma once

// Adds input, player control, camera follow and follower movement to the systems of every new
// world, and the player's baker under "PlayerAuthoring". Call once at start-up.
void RegisterPlayer();
