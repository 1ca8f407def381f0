#pragma once
// Text pixel art: palette lines map characters to colours, then frames of character rows.
//
//   # a comment (outside frame rows)
//   palette  . transparent   k #1a1c2c   o #b86f50   W #ffffffc0
//   ppu 16                           pixels per world unit of the frames that follow
//   frame player_idle_0 16x16        optional after the size: pivot 0.5 0.1, ppu 24
//   ......kkkk......                 exactly height rows of exactly width characters
//
// Several palette lines add to the palette; a later entry for a character replaces it.
// Pivots are fractions of the frame from its bottom-left corner; the default is the centre.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataFile.h"
#include "engine/render/Image.h"
#include "engine/math/Math.h"

namespace render {

// Thrown for bad pixel art; the message starts with "file:line:".
using PixelArtError = core::DataError;

// Frames are packed into atlas pages of at most this size, each frame padded on every side; the
// parser refuses a frame that could not fit before it makes its image.
inline constexpr int MAX_ATLAS_SIZE = 2048;
inline constexpr int ATLAS_PADDING = 1;
inline constexpr int MAX_FRAME_SIZE = MAX_ATLAS_SIZE - 2 * ATLAS_PADDING;

struct PixelArtFrame {
  std::string name;
  Image image;
  float2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 16.0f;
  std::string file;
  int line = 0;  // where the frame line is, for later errors (duplicate names)
};

std::vector<PixelArtFrame> ParsePixelArt(std::string_view text, const std::string& fileName);

// Reads and parses one file; an unreadable file, or one without frames, is a PixelArtError too.
std::vector<PixelArtFrame> LoadPixelArtFile(const std::string& path);

}  // namespace render
