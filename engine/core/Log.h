#pragma once
// The engine's log: one shared logger on spdlog. Messages are fmt format strings.
// LogCapture lets a test read what was logged while it lives.
#include <fmt/format.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {
void Write(LogLevel level, std::string_view message);
void SetMinimumLevel(LogLevel level);

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}
}  // namespace Log

struct LogEntry {
  LogLevel level;
  std::string text;
};

// Records every message (Debug included) written while it exists. Thread-safe.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  friend void Log::Write(LogLevel, std::string_view);
  void Add(LogLevel level, std::string_view text);
  mutable std::mutex _mutex;
  std::vector<LogEntry> _entries;
};

}  // namespace core
