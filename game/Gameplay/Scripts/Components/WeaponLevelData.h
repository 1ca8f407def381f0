#pragma once
// A weapon's level table beside its weapon component: the authoring rows themselves, shared, one
// row per level. Managed: read on the main thread only.
#include <memory>
#include <vector>

template <class TRow>
struct WeaponLevelData {
  std::shared_ptr<const std::vector<TRow>> skillData;
};
