// Any text as an input-action document.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputActionDocument.h"
#include "engine/input/InputFileError.h"

// The devices are built once and reused for each input. Only InputFileError counts as a refusal;
// another exception escapes and stops the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static input::InputDevices devices;
  try {
    input::ParseInputActions(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.inputactions", devices);
  } catch (const input::InputFileError&) {
  }
  return 0;
}
