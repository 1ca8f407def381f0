#pragma once
// Read-only view of a JSON data file that knows where it is: every failure names the file
// and the field ("data/Scenes/Chapter0.json: objects[2].PlayerAuthoring.maxHealth: ...").
// Copies share the parsed document.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace core {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataReader {
 public:
  // Throws DataError when the file cannot be read or is not valid JSON.
  static DataReader FromFile(const std::filesystem::path& file);
  static DataReader FromText(std::string_view text, std::string fileName);

  const std::string& File() const { return *_file; }
  // Where this node sits in the document, like "objects[2].PlayerAuthoring".
  const std::string& Path() const { return _path; }

  bool IsObject() const;
  bool IsArray() const;
  bool Has(std::string_view key) const;
  // Object keys in file order.
  std::vector<std::string> Keys() const;
  // Throws when the key is missing.
  DataReader operator[](std::string_view key) const;
  // Array elements (an error unless this is an array).
  std::vector<DataReader> Elements() const;
  size_t Size() const;

  float AsFloat() const;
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
  // Optional fields: the fallback when missing, an error when present with the wrong type.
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

  // Fails on the first key of this object that is not in `known`: a misspelt key would
  // otherwise be ignored without a word.
  void RejectUnknownFields(std::initializer_list<std::string_view> known) const;

  // Throws DataError naming the file and this node.
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  using Json = nlohmann::ordered_json;

  DataReader(std::shared_ptr<const Json> root, const Json* node, std::shared_ptr<const std::string> file,
             std::string path);
  DataReader Child(const Json* node, std::string path) const;

  std::shared_ptr<const Json> _root;
  const Json* _node;
  std::shared_ptr<const std::string> _file;
  std::string _path;
};

}  // namespace core
