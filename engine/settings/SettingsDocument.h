#pragma once
// The stored form of the settings: one JSON object, each key holding its value under the name of
// its type, so a float that happens to be whole stays a float:
// { "Coin": { "int": 250 }, "MUSIC_KEY": { "float": -20.0 }, "LAST_TIME_PLAYED": { "string": "" } }
// Floats that JSON cannot hold are written as the texts "inf", "-inf" and "nan".
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace settings {

using SettingValue = std::variant<int, float, std::string>;
using SettingMap = std::map<std::string, SettingValue, std::less<>>;

namespace SettingsDocument {

// Throws std::invalid_argument when a key or text is not valid UTF-8.
std::string Encode(const SettingMap& values);

struct Decoded {
  SettingMap values;
  // One line per entry not in the stored form ("key \"Coin\": not a 32-bit integer"); those
  // entries are left out of `values`, the others kept.
  std::vector<std::string> dropped;
};

// Throws std::runtime_error when the document as a whole is not in the stored form (not JSON,
// nested too deep, not an object).
Decoded Decode(std::string_view text);

}  // namespace SettingsDocument
}  // namespace settings
