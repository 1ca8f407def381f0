/*
 * Hands each message to the registered LogCapture objects and then to one spdlog logger that
 * writes to stderr. The minimum level is set on that logger alone, so captures also receive
 * messages the console drops. A capture registers its own address on construction and removes it
 * on destruction, under the mutex that Write holds while it walks the list.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace core {
namespace {

// Stays for the process: any thread logs, up to the last destructor at exit.
spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_mt("game");
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  // Reached only by a value outside the four enumerators.
  return spdlog::level::info;
}

// Each capture adds and removes itself, from any thread; it outlives no test that made it.
std::mutex captureMutex;
std::vector<LogCapture*> captures;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  {
    // Locks nest in one order: captureMutex here, then the capture's own _mutex inside Add. The
    // block ends before the logger is called, so console output does not hold up captures.
    std::lock_guard lock(captureMutex);
    for (LogCapture* c : captures) c->Add(level, message);
  }
  // Passing the message as an argument keeps braces in it literal instead of parsing them as a
  // format.
  Logger().log(ToSpd(level), "{}", message);
}

void Log::SetMinimumLevel(LogLevel level) { Logger().set_level(ToSpd(level)); }

LogCapture::LogCapture() {
  std::lock_guard lock(captureMutex);
  captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(captureMutex);
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

void LogCapture::Add(LogLevel level, std::string_view text) {
  std::lock_guard lock(_mutex);
  _entries.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(_mutex);
  return _entries;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(_mutex);
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

void LogCapture::Clear() {
  std::lock_guard lock(_mutex);
  _entries.clear();
}

}  // namespace core
