#pragma once
// Remote values over the remote-configuration service: fetched once a run (cached 6 hours),
// activated, then read by key with a default. Only keys that came with the last activation
// are read from the service; any other key reads as the caller's default. Fetching completes
// on a worker thread; its handling runs on the main thread, which alone owns the key set and
// replaces it whole.
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/DataReader.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/services/RemoteConfigService.h"

class RemoteConfig {
 public:
  static constexpr std::chrono::hours CACHE_EXPIRATION{6};

  // Completes once the first fetch has been handled (its activation may still follow).
  static std::shared_future<void> FetchData();
  // Fetches past the cache; the debug panel's button.
  static void FetchDataNow();

  static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
  static bool GetBoolConfig(const std::string& key, bool defaultValue);
  static float GetFloatConfig(const std::string& key, float defaultValue);
  static int GetIntConfig(const std::string& key, int defaultValue);
  // A delivered JSON text read into a T (T::FromJson(const core::DataReader&)); false, with
  // `result` left as a default T, when the key did not come, its text is empty or unreadable.
  template <class T>
  static bool GetJsonConfig(const std::string& key, T& result);

  // A second source of values by key, kept for the framework's other services. None fills it
  // here, so each of its getters answers its default.
  static const std::map<std::string, std::string>& playfabConfig();
  static std::string PlayfabStringConfig(const std::string& key, const std::string& defaultValue);
  static int PlayfabIntConfig(const std::string& key, int defaultVal);
  static float PlayfabFloatConfig(const std::string& key, float defaultVal);
  // True for the integer 1, false for any other integer.
  static bool PlayfabBoolConfig(const std::string& key, bool defaultVal);
  template <class T>
  static bool PlayfabJsonConfig(const std::string& key, T& result);
  template <class T>
  static bool GetPelmorJsonConfig(const std::string& key, T& result);

  // The first call marks the service configured; nothing calls it, and nothing reads the marks.
  static void RemoteConfigFirebaseInit();
  static bool isInit() { return _state.isInit; }
  static bool InitSuccess() { return _state.InitSuccess; }
  // Local defaults of the test keys ("config_test_string", "config_test_int", "config_test_float",
  // "config_test_bool"); nothing calls it.
  static void InitRemoteConfigDefaultData();

  static void DebugLog(const std::string& s);
  // Forgets the delivered keys and the marks (a new run, a test).
  static void Reset();

 private:
  static void FetchComplete(services::TaskOutcome fetchTask);
  static void FetchAndActivateAsync(services::TaskOutcome fetchTask, const services::ConfigInfo& info);
  static void ReloadFirebaseKeys();
  static bool Delivered(const std::string& key);
  static std::shared_ptr<services::IRemoteConfig> Sdk();
  // `text` read as JSON into `result`; false, with a default T, when it is empty or unreadable.
  template <class T>
  static bool ReadJson(const std::string& key, const std::string& text, T& result);

  struct State {
    bool isInit = false;
    bool InitSuccess = false;
    std::shared_ptr<const std::set<std::string>> firebaseRemoteKeys = std::make_shared<const std::set<std::string>>();
  };
  static State _state;
};

template <class T>
bool RemoteConfig::ReadJson(const std::string& key, const std::string& text, T& result) {
  result = T{};
  if (text.empty()) return false;
  try {
    result = T::FromJson(core::DataReader::FromText(text, "remote value " + key));
    return true;
  } catch (const std::exception& e) {
    core::Log::Error("GetJsonConfig {} , key {}, exception: {}", core::TypeName<T>(), key, e.what());
    result = T{};
    return false;
  }
}

template <class T>
bool RemoteConfig::GetJsonConfig(const std::string& key, T& result) {
  return ReadJson(key, Delivered(key) ? Sdk()->GetValue(key).stringValue : std::string(), result);
}

template <class T>
bool RemoteConfig::PlayfabJsonConfig(const std::string& key, T& result) {
  return ReadJson(key, PlayfabStringConfig(key, ""), result);
}

template <class T>
bool RemoteConfig::GetPelmorJsonConfig(const std::string& key, T& result) {
  return PlayfabJsonConfig(key, result);
}
