#pragma once

// Adds the three boss systems to the systems of every new world, and the boss bakers under
// "Boss1", "Boss2" and "Boss3". Call once at start-up.
void RegisterBosses();
