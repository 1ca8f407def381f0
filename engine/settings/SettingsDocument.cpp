/*
 * Turns the settings map into JSON text and back, wrapping each value in a one-member object whose
 * key names its type. Encode fails as a whole, since one bad text spoils the document. Decode
 * fails as a whole only when the document itself is unusable; a bad entry is caught on its own and
 * reported in `dropped`. The helpers signal a bad entry by throwing, and those messages become the
 * reported reasons.
 */
#include "engine/settings/SettingsDocument.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace settings::SettingsDocument {
namespace {

using Json = nlohmann::json;

// These tags are part of the file format: after renaming one, entries already stored under the old
// name would be dropped on load.
constexpr const char* INT_TAG = "int";
constexpr const char* FLOAT_TAG = "float";
constexpr const char* STRING_TAG = "string";

Json EncodeFloat(float value) {
  // nlohmann writes non-finite numbers as null, which DecodeFloat would refuse, so they travel as
  // texts.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0.0f ? "inf" : "-inf";
  return value;
}

float DecodeFloat(const Json& stored) {
  if (stored.is_number()) {
    // Read as double so the range can be checked before narrowing: 1e39 fits a double but no
    // finite float, and is refused instead of being converted. Whole numbers such as 3 are
    // accepted too.
    const double wide = stored.get<double>();
    if (std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max())) {
      throw std::invalid_argument("float out of range");
    }
    return static_cast<float>(wide);
  }
  if (stored == "inf") return std::numeric_limits<float>::infinity();
  if (stored == "-inf") return -std::numeric_limits<float>::infinity();
  if (stored == "nan") return std::numeric_limits<float>::quiet_NaN();
  throw std::invalid_argument("not a float");
}

int DecodeInt(const Json& stored) {
  constexpr std::int64_t MIN = std::numeric_limits<int>::min();
  constexpr std::int64_t MAX = std::numeric_limits<int>::max();
  // nlohmann keeps non-negative integers unsigned, and 64-bit ones may not fit a signed type.
  if (stored.is_number_unsigned()) {
    const auto wide = stored.get<std::uint64_t>();
    // A larger number falls through to the throw at the end: 3000000000 is above 2147483647, so it
    // is refused, not wrapped.
    if (wide <= static_cast<std::uint64_t>(MAX)) return static_cast<int>(wide);
  }
  // is_number_integer is also true for unsigned values, so they are excluded here; only negative
  // numbers from parsed text reach this branch. A number written as 5.0 is a float to the parser
  // and matches neither test.
  if (stored.is_number_integer() && !stored.is_number_unsigned()) {
    const auto wide = stored.get<std::int64_t>();
    if (wide >= MIN && wide <= MAX) return static_cast<int>(wide);
  }
  throw std::invalid_argument("not a 32-bit integer");
}

SettingValue DecodeValue(const Json& entry) {
  // Exactly one member is required, which also guarantees that begin() below refers to an element.
  if (!entry.is_object() || entry.size() != 1) {
    throw std::invalid_argument("expected one of {\"int\": n}, {\"float\": x}, {\"string\": s}");
  }
  const auto only = entry.begin();
  const std::string& tag = only.key();
  const Json& stored = only.value();
  if (tag == INT_TAG) return DecodeInt(stored);
  if (tag == FLOAT_TAG) return DecodeFloat(stored);
  if (tag == STRING_TAG && stored.is_string()) return stored.get<std::string>();
  throw std::invalid_argument("unknown or mistyped value \"" + tag + "\"");
}

}  // namespace

std::string Encode(const SettingMap& values) {
  Json document = Json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      // The double braces build an object with one pair, here {"int": 250} for 250, and not an
      // array.
      document[key] = {{INT_TAG, *i}};
    } else if (const float* f = std::get_if<float>(&value)) {
      document[key] = {{FLOAT_TAG, EncodeFloat(*f)}};
    } else {
      document[key] = {{STRING_TAG, std::get<std::string>(value)}};
    }
  }
  try {
    // dump is where nlohmann checks the UTF-8. Its own exception is translated so that callers
    // need not know the JSON library.
    return document.dump(2) + "\n";
  } catch (const Json::type_error&) {
    throw std::invalid_argument("a key or text is not valid UTF-8");
  }
}

Decoded Decode(std::string_view text) {
  // Runs on the raw text, before a tree of that depth is built.
  core::DataReader::RejectDeepNesting(text, "the document");
  // With exceptions turned off, a syntax error gives a discarded value, tested on the next line.
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) throw std::runtime_error("not valid JSON");
  if (!document.is_object()) throw std::runtime_error("the document is not a JSON object");
  Decoded decoded;
  for (const auto& [key, entry] : document.items()) {
    // The try sits inside the loop so that one bad entry costs only itself.
    try {
      decoded.values.emplace(key, DecodeValue(entry));
    } catch (const std::exception& e) {
      decoded.dropped.push_back("key \"" + key + "\": " + e.what());
    }
  }
  return decoded;
}

}  // namespace settings::SettingsDocument
