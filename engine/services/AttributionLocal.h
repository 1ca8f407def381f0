#pragma once
// Attribution on a desktop: events and revenue as JSON lines in a file beside the analytics
// ones; the uninstall token is only noted as set.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/Attribution.h"
#include "engine/services/JsonLines.h"

namespace services {

class AttributionLocal final : public IAttribution {
 public:
  static constexpr const char* FILE_NAME = "attribution.jsonl";

  // An empty folder keeps the lines in memory only.
  explicit AttributionLocal(const std::filesystem::path& folder);

  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
  void LogAdRevenue(const AdRevenue& revenue) override;
  void SetUninstallToken(const std::string& token) override;

  const std::vector<std::string>& Lines() const { return _lines.Lines(); }
  bool HasUninstallToken() const { return !_uninstallToken.empty(); }
  bool UninstallTokenIs(const std::string& token) const { return _uninstallToken == token; }

 private:
  JsonLines _lines;
  std::string _uninstallToken;
};

}  // namespace services
