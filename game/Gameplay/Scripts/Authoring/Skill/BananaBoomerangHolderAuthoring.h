#pragma once
// The banana holder's editor object and its baker:
//
//   "BananaBoomerangHolder": { "banana": "Prefabs/Skills/BananaBoomerang",
//                              "upgradeBanana": "Prefabs/Skills/BananaBoomerang",
//                              "skillData": [ { "damage": 10, "projectile": 1, "flySpeed": 7 }, ... ] }
//
// The holder starts at level 0 with row 0 copied and a fresh volley.
#include <memory>
#include <vector>

#include "Gameplay/Scripts/Components/BananaSkillData.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct BananaBoomerangHolderAuthoring {
  core::DataReader banana;
  core::DataReader upgradeBanana;
  std::shared_ptr<const std::vector<BananaSkillData>> skillData;

  // Fails naming the file and field for a missing template or a table of fewer than five rows.
  static BananaBoomerangHolderAuthoring Read(const core::DataReader& data);
};

class BananaBoomerangHolderBaker final : public ecs::Baker<BananaBoomerangHolderAuthoring> {
 public:
  void Bake(const BananaBoomerangHolderAuthoring& authoring, ecs::BakeContext& context) const override;
};
