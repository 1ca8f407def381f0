#pragma once
// Puts every FollowPlayerTag entity on the position of the entity it follows (the player when
// the tag names none) after each physics step; rotation and scale stay the follower's own, so
// it may spin or grow by itself. A follower whose followed entity is gone is destroyed with its
// children at the end of the frame: a blade ring without its boss has nothing left to guard.
#include "engine/ecs/System.h"

class FollowPlayerSystem final : public ecs::System {
 public:
  void OnCreate() override;
  void OnUpdate() override;
};
