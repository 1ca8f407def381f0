#pragma once

// Every basic enemy and every boss: counted for the enemy limit, targeted by the weapons.
struct EnemyTag {};
