#pragma once
// What every weapon's conversion shares: the level table read from "skillData" (one row per
// level, at least as many rows as the weapon has levels, or loading fails naming the file), and
// the weapon's entity shape: its weapon component with row 0 copied, a FollowPlayerTag that
// follows the player, and the level table held beside it.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Scripts/Tags/FollowPlayerTag.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/BakeContext.h"

struct WeaponFrame {
  template <class TRow>
  static std::shared_ptr<const std::vector<TRow>> ReadSkillData(const core::DataReader& data, std::size_t rowCount) {
    const core::DataReader rows = data["skillData"];
    auto table = std::make_shared<std::vector<TRow>>();
    for (const core::DataReader& row : rows.Elements()) table->push_back(TRow::Read(row));
    if (table->size() < rowCount) {
      rows.Fail("the level table needs " + std::to_string(rowCount) + " rows, one per level, and has " +
                std::to_string(table->size()));
    }
    return table;
  }

  template <class TWeapon, class TLevelData>
  static void Bake(ecs::BakeContext& context, TWeapon weapon, TLevelData levelData) {
    context.AddComponent(std::move(weapon));
    context.AddComponent(FollowPlayerTag{});
    context.AddComponent(std::move(levelData));
  }
};
