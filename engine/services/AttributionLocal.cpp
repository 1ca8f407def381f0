#include "engine/services/AttributionLocal.h"

namespace services {

AttributionLocal::AttributionLocal(const std::filesystem::path& folder)
    : _lines(folder.empty() ? std::filesystem::path() : folder / FILE_NAME) {}

void AttributionLocal::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  _lines.Append({{"event", name}, {"values", values}});
}

void AttributionLocal::LogAdRevenue(const AdRevenue& revenue) {
  nlohmann::ordered_json additional = nlohmann::ordered_json::object();
  for (const auto& [key, value] : revenue.additional) additional[key] = value;
  const char* mediation = revenue.mediationNetwork == MediationNetwork::IronSource ? "ironsource" : "googleadmob";
  _lines.Append({{"adRevenue", revenue.monetizationNetwork},
                 {"mediationNetwork", mediation},
                 {"revenue", revenue.revenue},
                 {"currency", revenue.currency},
                 {"additional", additional}});
}

void AttributionLocal::SetUninstallToken(const std::string& token) {
  _uninstallToken = token;
  _lines.Append({{"uninstallToken", "set"}});
}

}  // namespace services
