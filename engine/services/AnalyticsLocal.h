#pragma once
// Analytics on a desktop: each event and user property becomes one JSON line in a file (in the
// settings folder), {"event": name, "parameters": {...}} or {"userProperty": name, "value": v}.
// The dependency check answers as `check` says.
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/Answering.h"
#include "engine/services/JsonLines.h"

namespace services {

class AnalyticsLocal final : public IAnalytics, private StandIn {
 public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";

  // An empty folder keeps the lines in memory only.
  explicit AnalyticsLocal(const std::filesystem::path& folder);

  std::shared_future<DependencyStatus> CheckAndFixDependenciesAsync() override;
  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  const std::vector<std::string>& Lines() const { return _lines.Lines(); }
  const std::filesystem::path& File() const { return _lines.File(); }

  Answering check = Answering::Succeed();

 private:
  JsonLines _lines;
  std::vector<std::shared_ptr<std::promise<DependencyStatus>>> _unanswered;
};

// Hands every subscriber the same token, made once per run.
class PushMessagingLocal final : public IPushMessaging, private StandIn {
 public:
  PushMessagingLocal();
  void SubscribeTokenReceived(TokenHandler handler) override;
  const std::string& Token() const { return _token; }

  Answering delivery = Answering::Succeed();

 private:
  std::string _token;
};

}  // namespace services
