/*
 * Values pass through three maps: a fetch fills _fetched, activation copies that to _active, and
 * reads look in _active before _defaults. Fetching, activating and setting defaults each run on a
 * worker started by Run, and _mutex guards the maps, the status and the worker list. A fetch alone
 * therefore changes nothing that GetValue returns. Since workers use this object directly, the
 * destructor must stop and join them before the members go.
 */
#include "engine/services/RemoteConfigLocal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iterator>
#include <set>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace services {

bool ConfigValue::BooleanValue() const {
  std::string lower = stringValue;
  // Taking unsigned char matters, as tolower is undefined for negative values. "Yes" becomes "yes"
  // and reads true; " true" with its leading space reads false.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

RemoteConfigLocal::RemoteConfigLocal(std::string source, std::chrono::milliseconds httpTimeout)
    : _source(std::move(source)), _httpTimeout(httpTimeout) {}

RemoteConfigLocal::~RemoteConfigLocal() {
  // All are asked to stop before any is joined, so they wind down together instead of one after
  // another.
  for (std::jthread& worker : _workers) worker.request_stop();
  for (std::jthread& worker : _workers) {
    // The last owner may be a completion running on one of our own workers, which is at its end.
    if (worker.get_id() == std::this_thread::get_id()) {
      worker.detach();
    } else if (worker.joinable()) {
      worker.join();
    }
  }
}

void RemoteConfigLocal::Run(std::function<void(std::stop_token)> work) {
  std::lock_guard lock(_mutex);
  // The jthread passes its own stop token to the work. Its handle stays in the list until the
  // destructor, even after the work has ended.
  _workers.emplace_back(std::move(work));
}

void RemoteConfigLocal::FetchAsync(std::chrono::seconds cacheExpiration, Completion done) {
  {
    // Set before the worker starts; set later, it could overwrite the worker's result.
    std::lock_guard lock(_mutex);
    _info.lastFetchStatus = FetchStatus::Pending;
  }
  Run([this, cacheExpiration, done = std::move(done)](std::stop_token stop) { RunFetch(cacheExpiration, done, stop); });
}

void RemoteConfigLocal::RunFetch(std::chrono::seconds cacheExpiration, const Completion& done, std::stop_token stop) {
  // Read before answering: an answer may drop the last owner of this service.
  const int answers = fetchAnswers;
  const auto now = std::chrono::system_clock::now();
  bool cached = false;
  {
    std::lock_guard lock(_mutex);
    // Only a successful fetch sets _fetched, so a failure is never served as cached. With a
    // 12-hour limit, values fetched at 08:00 are reused at 19:59 and read again at 20:00.
    cached = _fetched && now - _info.fetchTime < cacheExpiration;
  }
  TaskOutcome outcome = TaskOutcome::Completed;
  if (cached) {
    std::lock_guard lock(_mutex);
    _info.lastFetchStatus = FetchStatus::Success;
  } else {
    // Read without the lock, so a slow server does not hold up Info, Keys or GetValue.
    Document document = Read(_source, _httpTimeout, stop);
    std::lock_guard lock(_mutex);
    if (document.error.empty()) {
      _fetched = std::move(document.values);
      _info.lastFetchStatus = FetchStatus::Success;
      _info.fetchTime = now;
    } else {
      // The source itself is a setting of the deployment and stays out of the log.
      core::Log::Warning("Remote configuration could not be fetched: {}", document.error);
      // The earlier _fetched and fetchTime are left alone, so older values can still be activated.
      _info.lastFetchStatus = FetchStatus::Failure;
      _info.lastFetchFailureReason = FetchFailureReason::Error;
      outcome = TaskOutcome::Faulted;
    }
  }
  if (answers == 0) {
    // Never answered, and never dropped: whoever waits keeps waiting.
    std::lock_guard lock(_mutex);
    _unanswered.push_back(done);
    return;
  }
  // Called with the lock released, because a completion may call back into this service and the
  // mutex is not recursive.
  for (int i = 0; i < answers; ++i) done(outcome);
}

void RemoteConfigLocal::ActivateAsync(Completion done) {
  Run([this, done = std::move(done)](std::stop_token) {
    {
      std::lock_guard lock(_mutex);
      // Copied, not moved, so a later cached fetch still has values to activate. With nothing
      // fetched yet, the active values stay and the task still completes.
      if (_fetched) _active = *_fetched;
    }
    done(TaskOutcome::Completed);
  });
}

void RemoteConfigLocal::SetDefaultsAsync(std::map<std::string, std::string> defaults, Completion done) {
  Run([this, defaults = std::move(defaults), done = std::move(done)](std::stop_token) {
    {
      std::lock_guard lock(_mutex);
      // Replaces the whole map: defaults from an earlier call that are absent here are gone.
      _defaults = defaults;
    }
    done(TaskOutcome::Completed);
  });
}

ConfigInfo RemoteConfigLocal::Info() const {
  std::lock_guard lock(_mutex);
  return _info;
}

std::vector<std::string> RemoteConfigLocal::Keys() const {
  std::lock_guard lock(_mutex);
  // The set lists a key once even if it has both a default and an active value, and sorts the
  // result.
  std::set<std::string> keys;
  for (const auto& [key, value] : _defaults) keys.insert(key);
  for (const auto& [key, value] : _active) keys.insert(key);
  return {keys.begin(), keys.end()};
}

ConfigValue RemoteConfigLocal::GetValue(std::string_view key) const {
  std::lock_guard lock(_mutex);
  // Active values win over defaults. A key in neither gives an empty value, which BooleanValue
  // reads as false.
  for (const auto* values : {&_active, &_defaults}) {
    if (auto it = values->find(std::string(key)); it != values->end()) return {it->second};
  }
  return {};
}

RemoteConfigLocal::Document RemoteConfigLocal::Read(const std::string& source, std::chrono::milliseconds httpTimeout,
                                                    std::stop_token stop) {
  if (net::HttpClient::IsHttpUrl(source)) {
    // Values that switch advertising and its cap are not taken from where anyone could change them.
    if (!net::HttpClient::IsHttpsOrLoopback(source)) return {{}, "a plain http address is refused; https is needed"};
    const net::HttpResponse response = net::HttpClient::Get(source, {httpTimeout, MAX_DOCUMENT_BYTES}, stop);
    if (!response.error.empty()) return {{}, response.error};
    if (response.status != 200) return {{}, "the server answered " + std::to_string(response.status)};
    return Parse(response.body);
  }
  if (source.empty()) return {{}, "no source is set"};
  std::optional<std::string> text;
  try {
    text = core::AtomicFile::Read(source, MAX_DOCUMENT_BYTES);
  } catch (const std::system_error& e) {
    // The message names the file, which is a setting: only the reason is kept.
    const int error = e.code().value();
    return {{}, error == EINVAL  ? std::string("the source is not a regular file")
                : error == EFBIG ? std::string("the document is larger than the limit")
                                 : "the file cannot be read (" + e.code().message() + ")"};
  }
  if (!text) return {{}, "the file cannot be read"};
  return Parse(*text);
}

RemoteConfigLocal::Document RemoteConfigLocal::Parse(const std::string& text) {
  // Parse can be called directly, so it checks the size itself: 65536 bytes pass, 65537 do not.
  if (text.size() > MAX_DOCUMENT_BYTES) return {{}, "the document is larger than the limit"};
  bool tooDeep = false;
  const nlohmann::json::parser_callback_t bound = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > MAX_DEPTH) tooDeep = true;
    return !tooDeep;
  };
  // With false as the last argument, bad JSON gives a discarded value instead of an exception.
  // Stopping for depth can discard it too, so tooDeep is checked first to report the right reason.
  const nlohmann::json json = nlohmann::json::parse(text, bound, false);
  if (tooDeep) return {{}, "the document is nested too deep"};
  if (json.is_discarded()) return {{}, "the document is not JSON"};
  if (!json.is_object()) return {{}, "the document is not an object of keys"};
  if (json.size() > MAX_KEYS) return {{}, "the document has too many keys"};
  Document document;
  for (const auto& [key, value] : json.items()) {
    // A null counts as absent, letting the default for that key show through.
    if (value.is_null()) continue;
    // Strings are stored without their quotes and the rest as JSON text: true becomes "true" and 3
    // becomes "3".
    document.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return document;
}

}  // namespace services
