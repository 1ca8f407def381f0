#pragma once
// The attribution service: install events, advertisement revenue and the uninstall token.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace services {

enum class MediationNetwork { IronSource, GoogleAdMob };

struct AdRevenue {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::IronSource;
  double revenue = 0.0;
  std::string currency;
  // In the order they were added.
  std::vector<std::pair<std::string, std::string>> additional;
};

class IAttribution {
 public:
  virtual ~IAttribution() = default;
  virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
  // The token identifies the device: it is kept by the service, never written out.
  virtual void SetUninstallToken(const std::string& token) = 0;
};

}  // namespace services
