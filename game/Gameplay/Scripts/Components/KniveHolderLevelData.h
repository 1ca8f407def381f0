#pragma once
// The knife holder's level table, six rows (levels 0 to 5). Managed: shared with the authoring
// rows, read on the main thread only.
#include <memory>
#include <vector>

#include "Gameplay/Scripts/Components/KniveWeaponData.h"

struct KniveHolderLevelData {
  std::shared_ptr<const std::vector<KniveWeaponData>> skillData;
};
