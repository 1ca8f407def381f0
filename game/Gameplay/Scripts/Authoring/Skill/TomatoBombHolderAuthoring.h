#pragma once
// The tomato holder's editor object and its baker:
//
//   "TomatoBombHolder": { "tomato": "Prefabs/Skills/TomatoBomb", "upgradeTomato": "Prefabs/Skills/TomatoBomb",
//                         "explosionEffect": "Prefabs/Skills/TomatoExplosion",
//                         "skillData": [ { "damage": 12, "projectile": 1, "explosionRange": 1.2 }, ... ] }
//
// The holder starts at level 0 with row 0 copied and a fresh volley (it throws on its first update).
#include <memory>
#include <vector>

#include "Gameplay/Scripts/Components/TomatoSkillData.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct TomatoBombHolderAuthoring {
  core::DataReader tomato;
  core::DataReader upgradeTomato;
  core::DataReader explosionEffect;
  std::shared_ptr<const std::vector<TomatoSkillData>> skillData;

  // Fails naming the file and field for a missing template or a table of fewer than five rows.
  static TomatoBombHolderAuthoring Read(const core::DataReader& data);
};

class TomatoBombHolderBaker final : public ecs::Baker<TomatoBombHolderAuthoring> {
 public:
  void Bake(const TomatoBombHolderAuthoring& authoring, ecs::BakeContext& context) const override;
};
