// Any text as a sound recipe.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/SynthRecipeLoader.h"

// Bad recipes may be refused with RecipeError; an exception of another type escapes and stops the
// run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    audio::SynthRecipeLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const audio::RecipeError&) {
  }
  return 0;
}
