#pragma once
// Plays the frame-by-frame animations. Each update, per animated entity: first the pending
// request (a lasting change restarts the named entry; a temporary one does too and then runs its
// timer; when the timer has run out the entity falls back to entry 0, whatever it played before),
// then the frame: while countTime is above 0 it is lowered by the frame's delta, otherwise the
// next frame's sprite goes to the entity's SpriteRenderer and countTime is reloaded with
// 1 / framePerSec (the overshoot is dropped). Timers are tested before they are lowered, so a
// request shows its first frame in the update that applies it, and everything stands at time
// scale 0. An effect is destroyed through the end-simulation buffer in the update that shows its
// last frame, whether or not its entry loops.
//
// Runs on the main thread in the default simulation group, with no requirements: jobs that write
// the animation components complete inside their own system's update.
#include "engine/ecs/System.h"

class AnimationFBFSystem final : public ecs::System {
 public:
  void OnUpdate() override;
};
