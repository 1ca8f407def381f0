#pragma once

// A pickup item flying into the player.
struct ItemCollectTag {};
