#pragma once

// Adds the basic-enemy and enemy-projectile systems to every new world, and the bakers of
// "EnemyBasicAuthoring" and "EnemyStraightBullet". Call once at start-up.
void RegisterEnemies();
