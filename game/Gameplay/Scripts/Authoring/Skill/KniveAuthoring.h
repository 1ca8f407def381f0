#pragma once
// The blade's editor object: no fields, it marks a blade template (the ring's blade and its
// upgrade). The blade starts out; the holder gives it its slot and damage when it lays the ring.
//
//   "Knive": {}
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct KniveAuthoring {
  static KniveAuthoring Read(const core::DataReader& data);
};

class KniveBaker final : public ecs::Baker<KniveAuthoring> {
 public:
  void Bake(const KniveAuthoring& authoring, ecs::BakeContext& context) const override;
};
