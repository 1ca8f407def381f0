/*
 * Wraps a parsed JSON document in light readers, each holding a node pointer, its path and a share
 * of the document. Text is scanned for depth, then parsed once; after that readers only look up,
 * convert and check. Looking a key up with operator[] records its node in the shared set, and
 * RejectUnreadFields, called last, walks the tree for nodes not in it.
 */
#include "engine/core/DataReader.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace core {

// Nodes are known by their address, both in the readers and in `read`, so `root` must not change
// once parsed. The shared pointer in each reader keeps those addresses valid after the first
// reader is gone.
struct DataReader::Document {
  Json root;
  std::string file;
  // Values reached through a key; RejectUnreadFields looks for the others.
  std::unordered_set<const Json*> read;
};

DataReader::DataReader(std::shared_ptr<Document> document, const Json* node, std::string path)
    : _document(std::move(document)), _node(node), _path(std::move(path)) {}

// Counts brackets without checking the grammar, which is left to the parser. Strings are tracked
// so that brackets inside them do not count.
void DataReader::RejectDeepNesting(std::string_view text, std::string_view fileName) {
  int depth = 0;
  int line = 1;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so the \" in "a\"[" does not end the string and the bracket
        // after it stays uncounted.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The increment comes first: level 48 passes and level 49 throws.
      if (++depth > MAX_DEPTH) throw DataError(fmt::format("{}: line {}: nested deeper than {} levels", fileName, line, MAX_DEPTH));
    } else if (c == ']' || c == '}') {
      // Stray closing brackets can take this below zero, but the parser then refuses the text at
      // that bracket.
      --depth;
    }
  }
}

DataReader DataReader::FromText(std::string_view text, std::string fileName) {
  RejectDeepNesting(text, fileName);
  auto document = std::make_shared<Document>();
  document->file = std::move(fileName);
  try {
    document->root = Json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw DataError(fmt::format("{}: not valid JSON: {}", document->file, e.what()));
  } catch (const std::bad_alloc&) {
    throw DataError(fmt::format("{}: too large to hold in memory", document->file));
  }
  // Taken before `document` is moved from. The move hands over the pointer only; the Document
  // stays where it is on the heap, so the address holds.
  const Json* root = &document->root;
  return DataReader(std::move(document), root, "");
}

DataReader DataReader::FromFile(const std::filesystem::path& file) { return FromText(ReadDataFile(file), file.string()); }

const std::string& DataReader::File() const { return _document->file; }

DataReader DataReader::Child(const Json* node, std::string path) const { return DataReader(_document, node, std::move(path)); }

std::string DataReader::PathOf(std::string_view key) const {
  return _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
}

// Being read does not cover what lies below: if "a" was read but "a.b" was not, this fails on
// "a.b". Array elements need no mark of their own; only the keys of objects inside them are
// checked.
void DataReader::RejectUnreadFields() const {
  if (_node->is_object()) {
    for (auto it = _node->begin(); it != _node->end(); ++it) {
      const DataReader child = Child(&*it, PathOf(it.key()));
      if (!_document->read.contains(&*it)) child.Fail("unknown field " + it.key());
      child.RejectUnreadFields();
    }
  } else if (_node->is_array()) {
    for (const DataReader& element : Elements()) element.RejectUnreadFields();
  }
}

void DataReader::Fail(std::string_view message) const {
  throw DataError(fmt::format("{}: {}: {}", _document->file, _path.empty() ? "(top)" : _path, message));
}

bool DataReader::IsObject() const { return _node->is_object(); }
bool DataReader::IsArray() const { return _node->is_array(); }
bool DataReader::IsString() const { return _node->is_string(); }

bool DataReader::Has(std::string_view key) const {
  // Optional fields of something that is not an object would all read as their fallbacks.
  if (!_node->is_object()) Fail("expected an object");
  // Does not mark the key, so a field that is only tested for still counts as unread.
  return _node->contains(key);
}

// Listing the names marks nothing either; each value still has to be fetched with operator[].
std::vector<std::string> DataReader::Keys() const {
  if (!_node->is_object()) Fail("expected an object");
  std::vector<std::string> keys;
  for (auto it = _node->begin(); it != _node->end(); ++it) keys.push_back(it.key());
  return keys;
}

DataReader DataReader::operator[](std::string_view key) const {
  if (!_node->is_object()) Fail("expected an object");
  const auto it = _node->find(key);
  // There is no node for a missing key, so this one stands in; the child exists only to put the
  // key's full path in the message.
  if (it == _node->end()) Child(_node, PathOf(key)).Fail("missing");
  _document->read.insert(&*it);
  return Child(&*it, PathOf(key));
}

std::vector<DataReader> DataReader::Elements() const {
  if (!_node->is_array()) Fail("expected an array");
  std::vector<DataReader> elements;
  elements.reserve(_node->size());
  // Each element carries its index in the path, so a failure inside the third entry of "objects"
  // names "objects[2]".
  for (size_t i = 0; i < _node->size(); ++i) elements.push_back(Child(&(*_node)[i], fmt::format("{}[{}]", _path, i)));
  return elements;
}

size_t DataReader::Size() const {
  if (!_node->is_array() && !_node->is_object()) Fail("expected an array or object");
  return _node->size();
}

float DataReader::AsFloat() const {
  if (!_node->is_number()) Fail("expected a number");
  // Read as a double first, so that 1e39, which a float cannot hold, is seen and refused before
  // narrowing. Whole numbers are accepted too: 1 gives 1.0.
  const double value = _node->get<double>();
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) Fail(fmt::format("{} is beyond float range", value));
  return static_cast<float>(value);
}

int DataReader::AsInt() const {
  // Goes by how the number is written: 3 passes, while 3.0 is stored as floating point and
  // refused.
  if (!_node->is_number_integer()) Fail("expected an integer");
  // Unsigned values above INT64_MAX are kept apart by the library; either way, check before narrowing.
  if (_node->is_number_unsigned()) {
    // The parser stores whole numbers without a minus sign as unsigned, so 3000000000 is caught
    // here and -3000000000 in the signed check below.
    const auto value = _node->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) Fail(fmt::format("{} is beyond int range", value));
    return static_cast<int>(value);
  }
  const auto value = _node->get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    Fail(fmt::format("{} is beyond int range", value));
  }
  return static_cast<int>(value);
}

bool DataReader::AsBool() const {
  if (!_node->is_boolean()) Fail("expected true or false");
  return _node->get<bool>();
}

std::string DataReader::AsString() const {
  if (!_node->is_string()) Fail("expected a string");
  return _node->get<std::string>();
}

float3 DataReader::AsFloat3() const {
  // The length must match exactly, so a fourth number is an error and not ignored.
  if (!_node->is_array() || _node->size() != 3) Fail("expected [x, y, z]");
  const std::vector<DataReader> e = Elements();
  return float3(e[0].AsFloat(), e[1].AsFloat(), e[2].AsFloat());
}

quaternion DataReader::AsQuaternion() const {
  if (!_node->is_array() || _node->size() != 4) Fail("expected [x, y, z, w]");
  const std::vector<DataReader> e = Elements();
  return math::Quaternion(e[0].AsFloat(), e[1].AsFloat(), e[2].AsFloat(), e[3].AsFloat());
}

float DataReader::FloatInRange(std::string_view key, float min, float max) const {
  const float value = Float(key);
  // Both bounds are allowed values. The test is negated so that a NaN, which fails each
  // comparison, would be refused as well. The key is looked up again so that the message names the
  // field and not its parent.
  if (!(value >= min && value <= max)) (*this)[key].Fail(fmt::format("{} is outside {} .. {}", value, min, max));
  return value;
}

int DataReader::IntInRange(std::string_view key, int min, int max) const {
  const int value = Int(key);
  // With 1 .. 5, a 5 passes and a 6 fails with "6 is outside 1 .. 5".
  if (value < min || value > max) (*this)[key].Fail(fmt::format("{} is outside {} .. {}", value, min, max));
  return value;
}

}  // namespace core
