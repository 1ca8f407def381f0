#pragma once
// The animations of one animated entity. Managed component: it owns heap data, so it stays on the
// main thread and is never copied into jobs. The list is fixed once baked and shared by every copy
// of a template, so spawning an enemy copies a pointer, not its lists, and a crowd of one kind
// reads the same entries.
#include <memory>
#include <string_view>
#include <vector>

#include "Gameplay/Scripts/Components/AnimationFBFData.h"

struct AnimationFBFSpriteHolder {
  using Entries = std::vector<AnimationFBFData>;

  AnimationFBFSpriteHolder() = default;
  explicit AnimationFBFSpriteHolder(Entries entries)
      : animationData(std::make_shared<const Entries>(std::move(entries))) {}

  std::shared_ptr<const Entries> animationData = std::make_shared<const Entries>();  // entry 0 is the default

  // Index of the first entry named exactly `findName` (case-sensitive), or -1.
  int FindAnim(std::string_view findName) const {
    const Entries& entries = *animationData;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      if (entries[static_cast<std::size_t>(i)].animName == findName) return i;
    }
    return -1;
  }
};
