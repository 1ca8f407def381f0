#pragma once
// Frame-by-frame animation state of an animated entity. Gameplay code only requests animations by
// name here; the animation system applies the request on its next update, advances the frames
// and falls back to entry 0 when a temporary animation runs out.
#include <string_view>
#include <type_traits>

#include "engine/collections/FixedString32.h"

struct AnimationFBFProperties {
  // Values of isChange.
  static constexpr int NO_REQUEST = 0;
  static constexpr int CHANGE_REQUESTED = 1;
  static constexpr int TEMP_REQUESTED = 2;
  static constexpr int TEMP_RUNNING = 3;

  int animNo = 0;          // index of the playing entry
  float countTime = 0.0f;  // seconds before the next frame is shown
  int countFrame = 0;      // index of the next frame to show
  bool isEffect = false;   // destroyed after its last frame
  collections::FixedString32 animName;  // last requested; empty after a temporary one ends
  int isChange = NO_REQUEST;
  float countTimeTempAnim = 0.0f;
  bool isCompleteTempAnim = false;

  // Lasting change; asking for the name already requested does nothing, so callers may ask every
  // frame. Throws std::length_error for a name longer than FixedString32 holds.
  void ChangeAnimation(std::string_view anim);

  // Change for `time` seconds, then back to entry 0; same rules as ChangeAnimation.
  void ChangeAnimationTemp(std::string_view anim, float time);

  // True once, on the first poll after a temporary animation has run out.
  bool IsCompleteTempAnim();
};

static_assert(std::is_trivially_copyable_v<AnimationFBFProperties>);
