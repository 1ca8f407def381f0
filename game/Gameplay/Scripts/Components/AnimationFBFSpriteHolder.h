#pragma once
// The animations of one animated entity. Managed component: it owns heap data, so it stays on the
// main thread and is never copied into jobs.
#include <string_view>
#include <vector>

#include "Gameplay/Scripts/Components/AnimationFBFData.h"

struct AnimationFBFSpriteHolder {
  std::vector<AnimationFBFData> animationData;  // entry 0 is the default animation

  // Index of the first entry named exactly `findName` (case-sensitive), or -1.
  int FindAnim(std::string_view findName) const {
    for (int i = 0; i < static_cast<int>(animationData.size()); ++i) {
      if (animationData[static_cast<std::size_t>(i)].animName == findName) return i;
    }
    return -1;
  }
};
