// Any text through the data reader: parsed, walked whole, every value read as each kind.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/DataReader.h"

namespace {

// Recurses through objects and arrays, trying the four conversions on each node whatever its real
// kind.
void ReadEverything(const core::DataReader& node) {
  // The unary plus turns each lambda into a plain function pointer, giving the list one element
  // type.
  for (const auto& read : {+[](const core::DataReader& n) { n.AsFloat(); }, +[](const core::DataReader& n) { n.AsInt(); },
                           +[](const core::DataReader& n) { n.AsFloat3(); }, +[](const core::DataReader& n) { n.AsQuaternion(); }}) {
    // Caught per conversion, so one mismatch does not skip the rest.
    try {
      read(node);
    } catch (const core::DataError&) {
    }
  }
  if (node.IsObject()) {
    for (const std::string& key : node.Keys()) ReadEverything(node[key]);
  } else if (node.IsArray()) {
    for (const core::DataReader& element : node.Elements()) ReadEverything(element);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const core::DataReader root =
        core::DataReader::FromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    ReadEverything(root);
    // Comes after the walk, which has looked up each object's keys.
    root.RejectUnreadFields();
  } catch (const core::DataError&) {
  }
  return 0;
}
