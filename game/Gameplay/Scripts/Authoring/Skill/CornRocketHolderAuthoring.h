#pragma once
// The corn holder's editor object and its baker:
//
//   "CornRocketHolder": { "corn": "Prefabs/Skills/CornRocket", "upgradeCorn": "Prefabs/Skills/CornRocket",
//                         "explosionEffect": "Prefabs/Skills/CornExplosion",
//                         "skillData": [ { "damage": 20, "projectile": 1, "explosionRange": 1.5 }, ... ] }
//
// The holder starts at level 0 with row 0 copied and a fresh volley.
#include <memory>
#include <vector>

#include "Gameplay/Scripts/Components/CornSkillData.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct CornRocketHolderAuthoring {
  core::DataReader corn;
  core::DataReader upgradeCorn;
  core::DataReader explosionEffect;
  std::shared_ptr<const std::vector<CornSkillData>> skillData;

  // Fails naming the file and field for a missing template or a table of fewer than five rows.
  static CornRocketHolderAuthoring Read(const core::DataReader& data);
};

class CornRocketHolderBaker final : public ecs::Baker<CornRocketHolderAuthoring> {
 public:
  void Bake(const CornRocketHolderAuthoring& authoring, ecs::BakeContext& context) const override;
};
