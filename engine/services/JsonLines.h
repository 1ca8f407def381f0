#pragma once
// Appends one JSON document a line to a file, as the local analytics and attribution services
// record what they were sent. A file that cannot be written is logged once and the game goes
// on; the lines are also kept in memory, where tests read them.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace services {

class JsonLines {
 public:
  // An empty path keeps the lines in memory only.
  explicit JsonLines(std::filesystem::path file);

  void Append(const nlohmann::ordered_json& line);
  const std::vector<std::string>& Lines() const { return _lines; }
  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  std::vector<std::string> _lines;
  bool _warned = false;
};

}  // namespace services
