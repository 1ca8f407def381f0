/*
 * Reads each value from the shared settings at every call, keeping no copy here, and splits the
 * unit-id list into its parts.
 */
#include "Framework/Scripts/Constants/ServiceSettings.h"

#include "engine/settings/SharedSettings.h"

std::string ServiceSettings::MediationAppKey() { return settings::Shared().GetString(MEDIATION_APP_KEY); }

std::vector<std::string> ServiceSettings::AppOpenUnitIds() {
  const std::string list = settings::Shared().GetString(APP_OPEN_UNIT_IDS);
  std::vector<std::string> ids;
  std::size_t start = 0;
  // For "a,,b" the ends are 1, 2 and 4, which gives a and b: empty parts are skipped, and an empty
  // list gives no ids.
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    if (end > start) ids.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return ids;
}

std::string ServiceSettings::AttributionDevKey() { return settings::Shared().GetString(ATTRIBUTION_DEV_KEY); }

std::string ServiceSettings::RemoteConfigSource() { return settings::Shared().GetString(REMOTE_CONFIG_SOURCE); }
