/*
 * Copies the stored service settings into a fresh AppConfig; fields not assigned here stay empty.
 */
#include "Framework/Scripts/Utils/AppConfig.h"

#include "Framework/Scripts/Constants/ServiceSettings.h"

AppConfig AppConfig::FromSettings() {
  AppConfig config;
  const std::vector<std::string> openIds = ServiceSettings::AppOpenUnitIds();
  // Stops at the shorter list: two ids leave the third slot empty, and of five only three are
  // taken.
  for (std::size_t i = 0; i < config.AdmobOpenAppIds.size() && i < openIds.size(); ++i) {
    config.AdmobOpenAppIds[i] = openIds[i];
  }
  config.AppFlyerDevKey = ServiceSettings::AttributionDevKey();
  config.AndroidAppKey = ServiceSettings::MediationAppKey();
  return config;
}
