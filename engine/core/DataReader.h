#pragma once
// Read-only view of a JSON data file that knows where it is: every failure names the file
// and the field ("data/Scenes/Chapter0.json: objects[2].PlayerAuthoring.maxHealth: ...").
// Copies share the parsed document and the record of which fields were read, so once a loader
// is done, RejectUnreadFields finds every key no one asked for: a misspelt key fails the load
// instead of leaving a default in place.
//
// The rule every loader inherits: files bounded in size (DataFile.h), nesting bounded in depth
// before the parser can recurse, integers range-checked before they are narrowed, floats finite
// and within float range, and every failure of the JSON library turned into a DataError.
// A document is read by one thread at a time.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataFile.h"
#include "engine/math/Math.h"

namespace core {

class DataReader {
 public:
  // Game data nests a handful of levels; a document deeper than this is refused before parsing.
  static constexpr int MAX_DEPTH = 48;

  // Throws DataError when the file cannot be read or is not valid JSON.
  static DataReader FromFile(const std::filesystem::path& file);
  static DataReader FromText(std::string_view text, std::string fileName);
  // Throws DataError naming the file and line where JSON text nests deeper than MAX_DEPTH.
  static void RejectDeepNesting(std::string_view text, std::string_view fileName);

  const std::string& File() const;
  // Where this node sits in the document, like "objects[2].PlayerAuthoring".
  const std::string& Path() const { return _path; }

  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  // Throws unless this is an object.
  bool Has(std::string_view key) const;
  // Object keys in file order.
  std::vector<std::string> Keys() const;
  // Throws when the key is missing; marks the key read.
  DataReader operator[](std::string_view key) const;
  // Array elements (an error unless this is an array).
  std::vector<DataReader> Elements() const;
  size_t Size() const;

  // Finite and within float range.
  float AsFloat() const;
  // A whole number within int range.
  int AsInt() const;
  bool AsBool() const;
  std::string AsString() const;
  // [x, y, z]
  float3 AsFloat3() const;
  // [x, y, z, w]
  quaternion AsQuaternion() const;

  // Required fields.
  float Float(std::string_view key) const { return (*this)[key].AsFloat(); }
  int Int(std::string_view key) const { return (*this)[key].AsInt(); }
  bool Bool(std::string_view key) const { return (*this)[key].AsBool(); }
  std::string String(std::string_view key) const { return (*this)[key].AsString(); }
  float3 Float3(std::string_view key) const { return (*this)[key].AsFloat3(); }
  // Optional fields: the fallback when missing, an error when present with the wrong type or
  // when this is not an object.
  float Float(std::string_view key, float fallback) const { return Has(key) ? Float(key) : fallback; }
  int Int(std::string_view key, int fallback) const { return Has(key) ? Int(key) : fallback; }
  bool Bool(std::string_view key, bool fallback) const { return Has(key) ? Bool(key) : fallback; }
  std::string String(std::string_view key, std::string fallback) const {
    return Has(key) ? String(key) : std::move(fallback);
  }
  float3 Float3(std::string_view key, float3 fallback) const { return Has(key) ? Float3(key) : fallback; }
  // A required number within [min, max].
  float FloatInRange(std::string_view key, float min, float max) const;
  int IntInRange(std::string_view key, int min, int max) const;
  // An optional number within [min, max]; the fallback when missing.
  float FloatInRange(std::string_view key, float min, float max, float fallback) const {
    return Has(key) ? FloatInRange(key, min, max) : fallback;
  }
  int IntInRange(std::string_view key, int min, int max, int fallback) const {
    return Has(key) ? IntInRange(key, min, max) : fallback;
  }

  // Fails on the first key, in this node or anywhere below it, that was never read.
  void RejectUnreadFields() const;

  // Throws DataError naming the file and this node.
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  using Json = nlohmann::ordered_json;
  struct Document;

  DataReader(std::shared_ptr<Document> document, const Json* node, std::string path);
  DataReader Child(const Json* node, std::string path) const;
  std::string PathOf(std::string_view key) const;

  std::shared_ptr<Document> _document;
  const Json* _node;
  std::string _path;
};

}  // namespace core
