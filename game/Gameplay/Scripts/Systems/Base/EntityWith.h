#pragma once
// Which entity of a touching pair carries a component: the second when both do, Null when
// neither does. The hit handlers pick attacker and victim out of each event this way.
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/PhysicsEvent.h"

template <class T>
ecs::Entity EntityWith(const ecs::ComponentLookup<T>& lookup, const physics::PhysicsEvent& event) {
  if (lookup.Has(event.entityB)) return event.entityB;
  if (lookup.Has(event.entityA)) return event.entityA;
  return ecs::Entity::Null();
}
