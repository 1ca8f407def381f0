#pragma once
// The knife holder's editor object and its baker:
//
//   "KniveHolder": { "knive": "Prefabs/Skills/Knive", "upgradeKnive": "Prefabs/Skills/KniveUpgrade",
//                    "splashEffect": "Prefabs/Skills/KniveSlash",
//                    "skillData": [ { "damage": 8, "knive": 2, "size": 1, "duration": 3, "cooldown": 2 }, ... ] }
//
// The holder starts at level 0 with row 0 copied, out, with row 0's duration on its clock.
#include <memory>
#include <vector>

#include "Gameplay/Scripts/Components/KniveWeaponData.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct KniveHolderAuthoring {
  core::DataReader knive;
  core::DataReader upgradeKnive;
  core::DataReader splashEffect;
  std::shared_ptr<const std::vector<KniveWeaponData>> skillData;

  // Fails naming the file and field for a missing template or a table of fewer than six rows.
  static KniveHolderAuthoring Read(const core::DataReader& data);
};

class KniveHolderBaker final : public ecs::Baker<KniveHolderAuthoring> {
 public:
  void Bake(const KniveHolderAuthoring& authoring, ecs::BakeContext& context) const override;
};
