#pragma once
// A weapon holder (or the force field) as its systems and the level-up operations see it: the
// single entity with the weapon component, its transform and the component.
#include "engine/ecs/Entity.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"

template <class TWeapon>
struct HolderAspect {
  ecs::Entity Entity;
  ecs::LocalTransform* transform = nullptr;
  TWeapon* properties = nullptr;

  // Throws unless exactly one entity has TWeapon and a LocalTransform.
  static HolderAspect Find(ecs::World& world) {
    const ecs::Entity e = world.Query<TWeapon, ecs::LocalTransform>().SingletonEntity();
    return HolderAspect{e, &world.GetComponent<ecs::LocalTransform>(e), &world.GetComponent<TWeapon>(e)};
  }
};
