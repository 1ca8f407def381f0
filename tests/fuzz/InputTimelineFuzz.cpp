// Any text as an input script.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputFileError.h"
#include "engine/input/InputTimeline.h"

// The parsed timeline is thrown away. InputFileError is an accepted answer to bad text; other
// exceptions escape and stop the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    input::InputTimeline::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.input");
  } catch (const input::InputFileError&) {
  }
  return 0;
}
