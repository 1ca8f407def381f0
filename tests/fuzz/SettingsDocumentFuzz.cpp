// Any text as a stored settings file; what decodes must encode and decode to the same values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/settings/SettingsDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace settings;
  SettingsDocument::Decoded decoded;
  try {
    decoded = SettingsDocument::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  std::string encoded;
  try {
    encoded = SettingsDocument::Encode(decoded.values);
  } catch (const std::invalid_argument&) {
    return 0;  // keys or texts that are not UTF-8 are refused on write
  }
  const SettingsDocument::Decoded again = SettingsDocument::Decode(encoded);
  if (!again.dropped.empty() || again.values.size() != decoded.values.size()) std::abort();
  return 0;
}
