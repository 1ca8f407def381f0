#pragma once
// The account values of the service SDKs in one place. They are deployment settings, read from
// the stored service settings (never written in the code); one that is not set reads empty.
#include <array>
#include <string>

struct AppConfig {
  std::array<std::string, 3> AdmobOpenAppIds;
  std::string AppFlyerDevKey;
  std::string AppFlyerAppId;
  std::string AndroidAppKey;
  std::string IosAppKey;
  std::string AdmobAndroidAppId;
  std::string AdmobIOSAppId;
  std::string CollapseBanner;

  // The values of this deployment.
  static AppConfig FromSettings();
};

// The asset that holds the configuration ("AppConfig" by default).
class AppConfigData {
 public:
  static constexpr const char* DEFAULT_FILE_NAME = "AppConfig";

  AppConfig appConfig = AppConfig::FromSettings();

  const AppConfig& GetAppConfigData() const { return appConfig; }
};
