#pragma once
// The outside services in use, handed out to the framework objects that the engine creates
// on demand (persistent singletons have no one to hand them in). Start-up sets the bundle;
// until then, and in tests that set none, each is a local stand-in kept in memory.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/AdPresenter.h"
#include "engine/services/Analytics.h"
#include "engine/services/AppOpenAds.h"
#include "engine/services/Attribution.h"
#include "engine/services/ConsentForm.h"
#include "engine/services/InAppReview.h"
#include "engine/services/MediationAds.h"
#include "engine/services/RemoteConfigService.h"

namespace services {

struct OutsideServices {
  std::shared_ptr<IMediationAds> mediation;
  std::shared_ptr<IAppOpenAds> appOpen;
  std::shared_ptr<IConsentForm> consent;
  std::shared_ptr<IAnalytics> analytics;
  std::shared_ptr<IPushMessaging> push;
  std::shared_ptr<IAttribution> attribution;
  std::shared_ptr<IRemoteConfig> remoteConfig;
  std::shared_ptr<IInAppReview> review;
};

// The local stand-ins of every service: analytics and attribution writing their lines into
// `folder` (empty: memory only), remote values from `remoteSource`, advertisements shown by
// `ads` (null: played out by the clock) and the consent form by `consent` (null: agreed to).
OutsideServices LocalServices(const std::filesystem::path& folder, const std::string& remoteSource,
                              std::shared_ptr<IAdPresenter> ads, std::shared_ptr<IConsentPresenter> consent);

OutsideServices& Outside();
// Missing members are filled with in-memory local stand-ins.
void SetOutside(OutsideServices services);
// Drops the services in use, so their workers are cancelled and joined now, while the libraries
// they use are still there; the program's end calls it before main returns.
void EndOutside();

}  // namespace services
