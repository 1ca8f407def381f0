#pragma once
// One named frame-by-frame animation as the editor data gives it. Frames are sprite names; the
// render layer resolves them to sprites.
#include <string>
#include <string_view>
#include <vector>

struct AnimationFBFData {
  static constexpr int MIN_FRAME_PER_SEC = 1;
  static constexpr int MAX_FRAME_PER_SEC = 60;
  static constexpr int DEFAULT_FRAME_PER_SEC = 12;

  std::string animName;
  std::vector<std::string> sprites;
  int framePerSec = DEFAULT_FRAME_PER_SEC;
  bool isLoop = true;

  // The animation system indexes sprites and divides by framePerSec without checks, so loading
  // refuses an entry without sprites or with a frame rate outside 1 to 60. Throws
  // std::runtime_error naming `file`, the entry and the field.
  void Validate(std::string_view file, int entryIndex) const;
};
