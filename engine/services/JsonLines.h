#pragma once
// Appends one JSON document a line to a file, as the local analytics and attribution services
// record what they were sent. Each append opens the file without waiting and writes only to a
// regular file (a pipe or device in its place is refused), starts on a fresh line even when the
// file ended without one, and keeps the file bounded: once a line would take it past its cap the
// file becomes "<name>.1", replacing the older one, and a new file begins. Nothing is kept in
// memory, except by a recorder without a file, whose lines tests read. A file that cannot be
// written is logged once and the game goes on.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace services {

class JsonLines {
 public:
  static constexpr std::uintmax_t MAX_FILE_BYTES = 1u << 20;

  // An empty path keeps the lines in memory only.
  explicit JsonLines(std::filesystem::path file, std::uintmax_t maxFileBytes = MAX_FILE_BYTES);

  void Append(const nlohmann::ordered_json& line);
  // The lines of a recorder without a file.
  const std::vector<std::string>& Lines() const { return _lines; }
  const std::filesystem::path& File() const { return _file; }
  // Where the file goes when it is full.
  std::filesystem::path OlderFile() const;

 private:
  void Write(const std::string& line);

  std::filesystem::path _file;
  std::uintmax_t _maxFileBytes;
  std::vector<std::string> _lines;
  bool _warned = false;
};

}  // namespace services
