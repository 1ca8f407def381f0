#pragma once
// The force field's editor object and its baker; the field's look, trigger body and first scale
// are its template's:
//
//   "ForceField": { "skillData": [ { "damage": 5, "size": 1.0 }, ... ] }
//
// The field starts at level 0 with row 0 copied; row 0's size is not applied to its scale.
#include <memory>
#include <vector>

#include "Gameplay/Scripts/Components/ForceFieldData.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct ForceFieldAuthoring {
  std::shared_ptr<const std::vector<ForceFieldData>> skillData;

  // Fails naming the file and field for a table of fewer than five rows.
  static ForceFieldAuthoring Read(const core::DataReader& data);
};

class ForceFieldBaker final : public ecs::Baker<ForceFieldAuthoring> {
 public:
  void Bake(const ForceFieldAuthoring& authoring, ecs::BakeContext& context) const override;
};
