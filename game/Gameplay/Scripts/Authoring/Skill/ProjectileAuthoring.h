#pragma once
// The editor object of a weapon's projectile template (tomato, rocket, boomerang, kunai): no
// fields; it marks the template, whose projectile component starts all zero and is written whole
// when the holder fires it.
//
//   "TomatoBomb": {}
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

template <class TProjectile>
struct ProjectileAuthoring {
  static ProjectileAuthoring Read(const core::DataReader& data) {
    if (!data.IsObject()) data.Fail("expected an object");
    return {};
  }
};

template <class TProjectile>
class ProjectileBaker final : public ecs::Baker<ProjectileAuthoring<TProjectile>> {
 public:
  void Bake(const ProjectileAuthoring<TProjectile>&, ecs::BakeContext& context) const override {
    context.AddComponent(TProjectile{});
  }
};
