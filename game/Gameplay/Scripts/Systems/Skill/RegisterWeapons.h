#pragma once

// The weapon systems of a run's world, the weapon bakers, and the check that each chapter scene
// carries the starting knife ring.
void RegisterWeapons();
