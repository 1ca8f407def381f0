#pragma once
// Remote configuration read from a JSON document (one object of key to value) at a file path
// (a regular file, read without waiting) or an https address (plain http only on this machine's
// loopback). Fetches run on a worker thread of their own; the document is bounded in size and
// must be a flat object of strings, numbers, booleans, or JSON texts nested in it. A source that
// is down, slow, not allowed or answers garbage makes the fetch fail; the values in use stay.
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/RemoteConfigService.h"

namespace services {

class RemoteConfigLocal final : public IRemoteConfig {
 public:
  static constexpr std::size_t MAX_DOCUMENT_BYTES = 64 * 1024;
  static constexpr std::size_t MAX_KEYS = 1000;
  static constexpr int MAX_DEPTH = 16;
  static constexpr std::chrono::milliseconds HTTP_TIMEOUT{5'000};

  explicit RemoteConfigLocal(std::string source, std::chrono::milliseconds httpTimeout = HTTP_TIMEOUT);
  // Cancels fetches in flight and waits for their workers, which end at once.
  ~RemoteConfigLocal() override;

  void FetchAsync(std::chrono::seconds cacheExpiration, Completion done) override;
  using IRemoteConfig::FetchAsync;
  void ActivateAsync(Completion done) override;
  void SetDefaultsAsync(std::map<std::string, std::string> defaults, Completion done) override;

  ConfigInfo Info() const override;
  std::vector<std::string> Keys() const override;
  ConfigValue GetValue(std::string_view key) const override;

  // Reads the document: its values, or why it cannot be used.
  struct Document {
    std::map<std::string, std::string> values;
    std::string error;
  };
  static Document Read(const std::string& source, std::chrono::milliseconds httpTimeout = HTTP_TIMEOUT,
                       std::stop_token stop = {});
  static Document Parse(const std::string& text);

  // How many times a fetch answers (0: never); for tests of a service that does not.
  int fetchAnswers = 1;

 private:
  void RunFetch(std::chrono::seconds cacheExpiration, const Completion& done, std::stop_token stop);
  void Run(std::function<void(std::stop_token)> work);

  const std::string _source;
  const std::chrono::milliseconds _httpTimeout;
  mutable std::mutex _mutex;
  std::optional<std::map<std::string, std::string>> _fetched;
  std::map<std::string, std::string> _active;
  std::map<std::string, std::string> _defaults;
  ConfigInfo _info;
  std::vector<std::jthread> _workers;
  std::vector<Completion> _unanswered;
};

}  // namespace services
