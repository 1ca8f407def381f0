#pragma once
// One named frame-by-frame animation as the editor data gives it. Frames are sprite names; the
// baker resolves them once into `frames`, so the animation system never looks a name up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

struct AnimationFBFData {
  static constexpr int MIN_FRAME_PER_SEC = 1;
  static constexpr int MAX_FRAME_PER_SEC = 60;
  static constexpr int DEFAULT_FRAME_PER_SEC = 12;

  std::string animName;
  std::vector<std::string> sprites;
  int framePerSec = DEFAULT_FRAME_PER_SEC;
  bool isLoop = true;
  // The sprites of `sprites`, index for index; empty sprites when no registry was loaded.
  std::vector<render::Sprite> frames;

  // The animation system indexes sprites and divides by framePerSec without checks, and a name
  // longer than an animation request holds could never be requested, so loading refuses such an
  // entry. Throws core::DataError naming `source` (the file, and where in it), the entry and the
  // field.
  void Validate(std::string_view source, int entryIndex) const;
};
