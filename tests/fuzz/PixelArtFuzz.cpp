// Any text as a sprites file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/PixelArtParser.h"

// Bad art may be refused with PixelArtError; an exception of another type escapes and stops the
// run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    render::ParsePixelArt(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.sprites");
  } catch (const render::PixelArtError&) {
  }
  return 0;
}
