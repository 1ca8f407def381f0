#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"

void AnimationFBFProperties::ChangeAnimation(std::string_view anim) {
  if (animName == anim) return;
  animName = collections::FixedString32(anim);
  isChange = CHANGE_REQUESTED;
}

void AnimationFBFProperties::ChangeAnimationTemp(std::string_view anim, float time) {
  if (animName == anim) return;
  animName = collections::FixedString32(anim);
  countTimeTempAnim = time;
  isChange = TEMP_REQUESTED;
  isCompleteTempAnim = true;
}

bool AnimationFBFProperties::IsCompleteTempAnim() {
  // Written as "not above 0" so a NaN time, which the system ends at once, is reported too.
  if (countTimeTempAnim > 0.0f || !isCompleteTempAnim) return false;
  isCompleteTempAnim = false;
  return true;
}
