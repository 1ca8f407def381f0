#pragma once

// The heal item: collecting it restores a quarter of the player's maximum health.
struct HealTag {};
