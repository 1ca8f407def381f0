#pragma once
// The kunai holder's editor object and its baker:
//
//   "LeafKunaiHolder": { "leaf": "Prefabs/Skills/LeafKunai", "upgradeLeaf": "Prefabs/Skills/LeafKunai",
//                        "skillData": [ { "damage": 6, "projectile": 1, "addHit": 1 }, ... ] }
//
// The holder starts at level 0 with row 0 copied; it throws its first fan on its first update.
#include <memory>
#include <vector>

#include "Gameplay/Scripts/Components/LeafSkillData.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct LeafKunaiHolderAuthoring {
  core::DataReader leaf;
  core::DataReader upgradeLeaf;
  std::shared_ptr<const std::vector<LeafSkillData>> skillData;

  // Fails naming the file and field for a missing template or a table of fewer than five rows.
  static LeafKunaiHolderAuthoring Read(const core::DataReader& data);
};

class LeafKunaiHolderBaker final : public ecs::Baker<LeafKunaiHolderAuthoring> {
 public:
  void Bake(const LeafKunaiHolderAuthoring& authoring, ecs::BakeContext& context) const override;
};
