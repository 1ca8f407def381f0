#include "engine/services/AnalyticsLocal.h"

#include <memory>
#include <random>
#include <stdexcept>

namespace services {
namespace {

std::filesystem::path InFolder(const std::filesystem::path& folder, const char* name) {
  return folder.empty() ? std::filesystem::path() : folder / name;
}

}  // namespace

AnalyticsLocal::AnalyticsLocal(const std::filesystem::path& folder) : _lines(InFolder(folder, FILE_NAME)) {}

std::shared_future<DependencyStatus> AnalyticsLocal::CheckAndFixDependenciesAsync() {
  auto promise = std::make_shared<std::promise<DependencyStatus>>();
  std::shared_future<DependencyStatus> future = promise->get_future().share();
  // A check told never to answer keeps its promise unkept, not broken.
  if (check.times <= 0) _unanswered.push_back(promise);
  auto answered = std::make_shared<bool>(false);
  Answer(check, [promise, answered](bool ok) {
    // A promise is kept once; a second answer of a stand-in told to answer twice is dropped.
    if (*answered) return;
    *answered = true;
    if (ok) {
      promise->set_value(DependencyStatus::Available);
    } else {
      promise->set_exception(std::make_exception_ptr(std::runtime_error("the dependency check failed")));
    }
  });
  return future;
}

void AnalyticsLocal::LogEvent(std::string_view name) { LogEvent(name, {}); }

void AnalyticsLocal::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& p : parameters) {
    std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
  }
  _lines.Append({{"event", name}, {"parameters", values}});
}

void AnalyticsLocal::SetUserProperty(std::string_view name, std::string_view value) {
  _lines.Append({{"userProperty", name}, {"value", value}});
}

PushMessagingLocal::PushMessagingLocal() {
  // A token is the device's own, unrelated to the game's seeded random.
  std::random_device device;
  constexpr const char* HEX = "0123456789abcdef";
  constexpr int TOKEN_LENGTH = 64;
  for (int i = 0; i < TOKEN_LENGTH; ++i) _token += HEX[device() % 16];
}

void PushMessagingLocal::SubscribeTokenReceived(TokenHandler handler) {
  Answer(delivery, [this, handler = std::move(handler)](bool ok) {
    if (ok) handler(_token);
  });
}

}  // namespace services
