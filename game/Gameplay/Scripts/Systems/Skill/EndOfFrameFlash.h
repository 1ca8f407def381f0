#pragma once
// The contact hit rule's steps shared by the weapons without a gate, a knock-back or an effect
// (the force field and the banana boomerang): the flash on a survivor goes into the
// end-simulation buffer, so it lands at the end of the same frame.
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Skill/HitFlash.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"

struct EndOfFrameFlash {
  ecs::CommandBuffer ecbEOS;

  template <class TWeapon>
  bool CanHit(const TWeapon&) const {
    return true;
  }
  void OnDamaged(UnitProperties&) const {}
  void Flash(ecs::Entity enemy) { ecbEOS.SetComponent(enemy, HitFlash::Record()); }
  void AfterHit(ecs::Entity, float3) const {}
};
