#include "engine/core/DataReader.h"

#include <algorithm>

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace core {

DataReader::DataReader(std::shared_ptr<const Json> root, const Json* node, std::shared_ptr<const std::string> file,
                       std::string path)
    : _root(std::move(root)), _node(node), _file(std::move(file)), _path(std::move(path)) {}

DataReader DataReader::FromText(std::string_view text, std::string fileName) {
  auto file = std::make_shared<const std::string>(std::move(fileName));
  try {
    auto root = std::make_shared<const Json>(Json::parse(text));
    const Json* node = root.get();
    return DataReader(std::move(root), node, std::move(file), "");
  } catch (const nlohmann::json::parse_error& e) {
    throw DataError(fmt::format("{}: not valid JSON: {}", *file, e.what()));
  }
}

DataReader DataReader::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return FromText(text.str(), file.string());
}

DataReader DataReader::Child(const Json* node, std::string path) const { return DataReader(_root, node, _file, std::move(path)); }

void DataReader::RejectUnknownFields(std::initializer_list<std::string_view> known) const {
  if (!IsObject()) Fail("expected an object");
  for (const std::string& key : Keys()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) (*this)[key].Fail("unknown field " + key);
  }
}

void DataReader::Fail(std::string_view message) const {
  throw DataError(fmt::format("{}: {}: {}", *_file, _path.empty() ? "(top)" : _path, message));
}

bool DataReader::IsObject() const { return _node->is_object(); }
bool DataReader::IsArray() const { return _node->is_array(); }

bool DataReader::Has(std::string_view key) const { return _node->is_object() && _node->contains(key); }

std::vector<std::string> DataReader::Keys() const {
  if (!_node->is_object()) Fail("expected an object");
  std::vector<std::string> keys;
  for (auto it = _node->begin(); it != _node->end(); ++it) keys.push_back(it.key());
  return keys;
}

DataReader DataReader::operator[](std::string_view key) const {
  const std::string path = _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
  if (!_node->is_object()) Fail("expected an object");
  const auto it = _node->find(key);
  if (it == _node->end()) Child(_node, path).Fail("missing");
  return Child(&*it, path);
}

std::vector<DataReader> DataReader::Elements() const {
  if (!_node->is_array()) Fail("expected an array");
  std::vector<DataReader> elements;
  for (size_t i = 0; i < _node->size(); ++i) elements.push_back(Child(&(*_node)[i], fmt::format("{}[{}]", _path, i)));
  return elements;
}

size_t DataReader::Size() const {
  if (!_node->is_array() && !_node->is_object()) Fail("expected an array or object");
  return _node->size();
}

float DataReader::AsFloat() const {
  if (!_node->is_number()) Fail("expected a number");
  return _node->get<float>();
}

int DataReader::AsInt() const {
  if (!_node->is_number_integer()) Fail("expected an integer");
  return _node->get<int>();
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
  if (!(value >= min && value <= max)) (*this)[key].Fail(fmt::format("{} is outside {} .. {}", value, min, max));
  return value;
}

int DataReader::IntInRange(std::string_view key, int min, int max) const {
  const int value = Int(key);
  if (value < min || value > max) (*this)[key].Fail(fmt::format("{} is outside {} .. {}", value, min, max));
  return value;
}

}  // namespace core
