#pragma once
// The remote-configuration service: fetch the values (kept for a cache time), activate them,
// then read them by key. Fetch and activation complete on a worker thread: their completions
// run there, and whoever touches main-thread state hands the work over (core::MainThread).
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class TaskOutcome { Completed, Faulted, Canceled };
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
  FetchStatus lastFetchStatus = FetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::chrono::system_clock::time_point throttledEndTime;
  std::chrono::system_clock::time_point fetchTime;
};

struct ConfigValue {
  std::string stringValue;
  // "true", "1", "yes", "on" (any case) read true; anything else false.
  bool BooleanValue() const;
};

class IRemoteConfig {
 public:
  using Completion = std::function<void(TaskOutcome)>;
  static constexpr std::chrono::seconds DEFAULT_CACHE_EXPIRATION{12 * 60 * 60};

  virtual ~IRemoteConfig() = default;

  // Values fetched less than `cacheExpiration` ago are taken from the cache.
  virtual void FetchAsync(std::chrono::seconds cacheExpiration, Completion done) = 0;
  void FetchAsync(Completion done) { FetchAsync(DEFAULT_CACHE_EXPIRATION, std::move(done)); }
  // Makes the last fetched values the ones read.
  virtual void ActivateAsync(Completion done) = 0;
  virtual void SetDefaultsAsync(std::map<std::string, std::string> defaults, Completion done) = 0;

  // Thread-safe.
  virtual ConfigInfo Info() const = 0;
  virtual std::vector<std::string> Keys() const = 0;
  virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace services
