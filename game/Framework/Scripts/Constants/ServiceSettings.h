#pragma once
// The account values of the outside services and where remote values come from: stored
// settings of the deployment, never written in the code and never logged. A missing key reads
// empty: the local stand-ins need no account.
#include <string>
#include <string_view>
#include <vector>

class ServiceSettings {
 public:
  static constexpr std::string_view MEDIATION_APP_KEY = "MEDIATION_APP_KEY";
  // Unit ids in waterfall order, separated by commas.
  static constexpr std::string_view APP_OPEN_UNIT_IDS = "APP_OPEN_UNIT_IDS";
  static constexpr std::string_view ATTRIBUTION_DEV_KEY = "ATTRIBUTION_DEV_KEY";
  // A file path or an http(s) address of the remote values' JSON document.
  static constexpr std::string_view REMOTE_CONFIG_SOURCE = "REMOTE_CONFIG_SOURCE";

  static std::string MediationAppKey();
  static std::vector<std::string> AppOpenUnitIds();
  static std::string AttributionDevKey();
  static std::string RemoteConfigSource();
};
