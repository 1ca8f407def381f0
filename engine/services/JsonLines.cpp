#include "engine/services/JsonLines.h"

#include <fstream>

#include "engine/core/Log.h"

namespace services {

JsonLines::JsonLines(std::filesystem::path file) : _file(std::move(file)) {}

void JsonLines::Append(const nlohmann::ordered_json& line) {
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!_file.empty()) {
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    if (!out && !_warned) {
      _warned = true;
      core::Log::Warning("Cannot write {}: its lines are kept in memory only", _file.string());
    }
  }
  _lines.push_back(std::move(text));
}

}  // namespace services
