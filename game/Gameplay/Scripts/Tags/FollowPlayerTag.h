#pragma once
#include "engine/ecs/Entity.h"

// Keeps an entity on the position of the entity it follows: the player when Null.
struct FollowPlayerTag {
  ecs::Entity followEntity;

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(followEntity);
  }
};
