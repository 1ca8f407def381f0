#pragma once
// The knife holder's level table, six rows (levels 0 to 5).
#include "Gameplay/Scripts/Components/KniveWeaponData.h"
#include "Gameplay/Scripts/Components/WeaponLevelData.h"

using KniveHolderLevelData = WeaponLevelData<KniveWeaponData>;
