#pragma once
// Remote values over the remote-configuration service: fetched once a run (cached 6 hours),
// activated, then read by key with a default. Only keys that came with the last activation
// are read from the service; any other key reads as the caller's default. Fetching completes
// on a worker thread; its handling runs on the main thread, which alone owns the key set and
// replaces it whole.
#include <chrono>
#include <future>
#include <typeinfo>
#include <memory>
#include <set>
#include <string>

#include "engine/core/DataReader.h"
#include "engine/core/Log.h"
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

  static void DebugLog(const std::string& s);
  // Forgets the delivered keys (a new run, a test).
  static void Reset();

 private:
  static void FetchComplete(services::TaskOutcome fetchTask);
  static void FetchAndActivateAsync(services::TaskOutcome fetchTask, const services::ConfigInfo& info);
  static void ReloadFirebaseKeys();
  static bool Delivered(const std::string& key);
  static std::shared_ptr<services::IRemoteConfig> Sdk();

  static inline std::shared_ptr<const std::set<std::string>> firebaseRemoteKeys =
      std::make_shared<const std::set<std::string>>();
};

template <class T>
bool RemoteConfig::GetJsonConfig(const std::string& key, T& result) {
  result = T{};
  if (!Delivered(key)) return false;
  const std::string text = Sdk()->GetValue(key).stringValue;
  if (text.empty()) return false;
  try {
    result = T::FromJson(core::DataReader::FromText(text, "remote value " + key));
    return true;
  } catch (const std::exception& e) {
    core::Log::Error("GetJsonConfig {} , key {}, exception: {}", typeid(T).name(), key, e.what());
    result = T{};
    return false;
  }
}
