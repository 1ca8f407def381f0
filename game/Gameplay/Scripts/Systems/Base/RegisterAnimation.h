#pragma once

// Adds the animation system to the systems of every new world, and the bakers of "AnimationFBF",
// "Trail" and the engine's "SpriteRenderer". Call once at start-up.
void RegisterAnimation();
