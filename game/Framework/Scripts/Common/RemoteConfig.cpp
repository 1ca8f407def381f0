/*
 * Fetches remote values, activates them and answers reads by key. A fetch completes in
 * FetchComplete on the main thread, which goes by the service's own status; on success
 * FetchAndActivateAsync fetches again, activates, and posts back to the main thread to replace the
 * set of delivered keys. The getters consult that set before asking the service, so until it is
 * filled they answer the caller's default. The Playfab getters follow the same pattern over a
 * separate map that is always empty.
 */
#include "Framework/Scripts/Common/RemoteConfig.h"

#include <atomic>
#include <charconv>
#include <ctime>
#include <fmt/chrono.h>

#include "engine/core/Context.h"
#include "engine/core/MainThread.h"
#include "engine/services/OutsideServices.h"

namespace {

using services::TaskOutcome;

// A new context (a test's) has fetched nothing.
const core::ContextReset stateReset(&RemoteConfig::Reset);

// The whole text, with blanks around it allowed, as a number of type T.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Empty or blank text is no number; the Playfab getters rely on this when they pass "" for an
  // absent key.
  if (first == std::string::npos) return false;
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // from_chars accepts a minus but no leading plus, so the plus is stepped over: " +12 " reads as
  // 12.
  if (*begin == '+') ++begin;
  const auto [ptr, error] = std::from_chars(begin, end, value);
  // The number must fit T and use up the text: "12abc" fails, and so does "1.0" read as an int,
  // where parsing stops at the point.
  return error == std::errc() && ptr == end;
}

std::string TimeText(std::chrono::system_clock::time_point time) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::chrono::system_clock::to_time_t(time)));
}

}  // namespace

RemoteConfig::State RemoteConfig::_state;

std::shared_ptr<services::IRemoteConfig> RemoteConfig::Sdk() { return services::Outside().remoteConfig; }

void RemoteConfig::DebugLog(const std::string& s) { core::Log::Info("{}", s); }

std::shared_future<void> RemoteConfig::FetchData() {
  DebugLog("Fetching data...");
  // Shared, because the callback and the posted task outlive this call and both need the promise.
  auto done = std::make_shared<std::promise<void>>();
  std::shared_future<void> task = done->get_future().share();
  // A service that completes twice is handled once.
  auto handled = std::make_shared<std::atomic<bool>>(false);
  // The service takes seconds, so the 6 hours go in as 21600.
  Sdk()->FetchAsync(std::chrono::duration_cast<std::chrono::seconds>(CACHE_EXPIRATION),
                    [done, handled](TaskOutcome outcome) {
                      // The exchange lets only the first completion through, even if two arrive at
                      // once on different threads; a second set_value on the promise would throw.
                      if (handled->exchange(true)) return;
                      core::MainThread::Post([done, outcome] {
                        // Handled before the promise is set, so whoever waits finds the outcome
                        // processed. The main thread must not block on the future, since this work
                        // needs that thread to run.
                        FetchComplete(outcome);
                        done->set_value();
                      });
                    });
  return task;
}

void RemoteConfig::FetchDataNow() {
  DebugLog("Fetching data Now...");
  // A cache age of zero makes no stored result fresh enough. No future is handed back, so callers
  // can't wait for this fetch.
  Sdk()->FetchAsync(std::chrono::seconds(0),
                    [](TaskOutcome outcome) { core::MainThread::Post([outcome] { FetchComplete(outcome); }); });
}

// The task's outcome is only logged here and passed on; the service's last fetch status decides
// what happens next.
void RemoteConfig::FetchComplete(TaskOutcome fetchTask) {
  if (fetchTask == TaskOutcome::Canceled) {
    DebugLog("Fetch canceled.");
  } else if (fetchTask == TaskOutcome::Faulted) {
    DebugLog("Fetch encountered an error.");
  } else {
    DebugLog("Fetch completed successfully!");
  }
  const services::ConfigInfo info = Sdk()->Info();
  switch (info.lastFetchStatus) {
    case services::FetchStatus::Success:
      FetchAndActivateAsync(fetchTask, info);
      break;
    case services::FetchStatus::Failure:
      if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled) {
        DebugLog("Fetch throttled until " + TimeText(info.throttledEndTime));
      } else if (info.lastFetchFailureReason == services::FetchFailureReason::Error) {
        DebugLog("Fetch failed for unknown reason");
      }
      break;
    case services::FetchStatus::Pending:
      DebugLog("Latest Fetch call still pending.");
      break;
  }
}

void RemoteConfig::FetchAndActivateAsync(TaskOutcome fetchTask, const services::ConfigInfo& info) {
  // The completions run on the service's worker thread; only the last step touches our state.
  std::weak_ptr<services::IRemoteConfig> weakSdk = Sdk();
  Sdk()->FetchAsync([weakSdk, fetchTask, info](TaskOutcome second) {
    const auto sdk = weakSdk.lock();
    // A failed second fetch, or a service already gone, ends the chain quietly and the earlier key
    // set stays in use.
    if (second != TaskOutcome::Completed || !sdk) return;
    sdk->ActivateAsync([fetchTask, info](TaskOutcome activation) {
      if (activation != TaskOutcome::Completed) return;
      core::MainThread::Post([fetchTask, info] {
        // The keys are reloaded only if the first fetch completed too; the log line below is
        // written either way.
        if (fetchTask == TaskOutcome::Completed) ReloadFirebaseKeys();
        DebugLog(fmt::format("Remote data loaded and ready (last fetch time {}).", TimeText(info.fetchTime)));
      });
    });
  });
}

void RemoteConfig::ReloadFirebaseKeys() {
  const std::vector<std::string> keys = Sdk()->Keys();
  // The new set is built in full before the pointer is replaced, so a lookup never meets a
  // half-filled one.
  _state.firebaseRemoteKeys = std::make_shared<const std::set<std::string>>(keys.begin(), keys.end());
}

// The pointer needs no null check: a fresh State starts with an empty set, and a reload stores a
// new one.
bool RemoteConfig::Delivered(const std::string& key) { return _state.firebaseRemoteKeys->contains(key); }

std::string RemoteConfig::GetStringConfig(const std::string& key, const std::string& defaultValue) {
  return Delivered(key) ? Sdk()->GetValue(key).stringValue : defaultValue;
}

bool RemoteConfig::GetBoolConfig(const std::string& key, bool defaultValue) {
  return Delivered(key) ? Sdk()->GetValue(key).BooleanValue() : defaultValue;
}

float RemoteConfig::GetFloatConfig(const std::string& key, float defaultValue) {
  float value = 0.0f;
  // The whole && is the condition, so an undelivered key and an unreadable text both give the
  // default, and an undelivered key never reaches the service.
  return Delivered(key) && ParseNumber(Sdk()->GetValue(key).stringValue, value) ? value : defaultValue;
}

int RemoteConfig::GetIntConfig(const std::string& key, int defaultValue) {
  int value = 0;
  return Delivered(key) && ParseNumber(Sdk()->GetValue(key).stringValue, value) ? value : defaultValue;
}

const std::map<std::string, std::string>& RemoteConfig::playfabConfig() {
  // A static local, so the reference stays valid and the find and end iterators compared by the
  // callers come from the same map.
  static const std::map<std::string, std::string> none;
  return none;
}

std::string RemoteConfig::PlayfabStringConfig(const std::string& key, const std::string& defaultValue) {
  const auto found = playfabConfig().find(key);
  return found == playfabConfig().end() ? defaultValue : found->second;
}

int RemoteConfig::PlayfabIntConfig(const std::string& key, int defaultVal) {
  int value = 0;
  return ParseNumber(PlayfabStringConfig(key, ""), value) ? value : defaultVal;
}

float RemoteConfig::PlayfabFloatConfig(const std::string& key, float defaultVal) {
  float value = 0.0f;
  return ParseNumber(PlayfabStringConfig(key, ""), value) ? value : defaultVal;
}

bool RemoteConfig::PlayfabBoolConfig(const std::string& key, bool defaultVal) {
  int value = 0;
  // The text is read as an integer: "1" is true, "0" and "2" are false, and "true" is no integer,
  // so it gives the default.
  return ParseNumber(PlayfabStringConfig(key, ""), value) ? value == 1 : defaultVal;
}

void RemoteConfig::RemoteConfigFirebaseInit() {
  // Later calls do nothing until Reset clears the mark.
  if (_state.isInit) return;
  _state.isInit = true;
  _state.InitSuccess = true;
  DebugLog("RemoteConfig configured and ready!");
}

void RemoteConfig::InitRemoteConfigDefaultData() {
  Sdk()->SetDefaultsAsync({{"config_test_string", "default local string"},
                           {"config_test_int", "1"},
                           {"config_test_float", "1.0"},
                           {"config_test_bool", "false"}},
                          [](TaskOutcome) {});
}

void RemoteConfig::Reset() { _state = State{}; }
