#pragma once
// The analytics service: a start-up check of its dependencies, then events with typed
// parameters and user properties. The push-messaging service hands out the device's token.
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

class IAnalytics {
 public:
  // The service's own name for an event's value parameter.
  static constexpr std::string_view PARAMETER_VALUE = "value";

  virtual ~IAnalytics() = default;
  // A future that a failed check makes throw.
  virtual std::shared_future<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

class IPushMessaging {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  virtual ~IPushMessaging() = default;
  // The handler hears the device's token once it is known (never inside this call).
  virtual void SubscribeTokenReceived(TokenHandler handler) = 0;
};

}  // namespace services
