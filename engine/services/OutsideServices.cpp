#include "engine/services/OutsideServices.h"

#include "engine/services/AnalyticsLocal.h"
#include "engine/services/AppOpenAdsLocal.h"
#include "engine/services/AttributionLocal.h"
#include "engine/services/ConsentFormLocal.h"
#include "engine/services/InAppReviewLocal.h"
#include "engine/services/MediationAdsLocal.h"
#include "engine/services/RemoteConfigLocal.h"

namespace services {
namespace {

OutsideServices Filled(OutsideServices s) {
  OutsideServices local = LocalServices({}, "", nullptr, nullptr);
  if (!s.mediation) s.mediation = local.mediation;
  if (!s.appOpen) s.appOpen = local.appOpen;
  if (!s.consent) s.consent = local.consent;
  if (!s.analytics) s.analytics = local.analytics;
  if (!s.push) s.push = local.push;
  if (!s.attribution) s.attribution = local.attribution;
  if (!s.remoteConfig) s.remoteConfig = local.remoteConfig;
  if (!s.review) s.review = local.review;
  return s;
}

std::unique_ptr<OutsideServices>& Current() {
  static std::unique_ptr<OutsideServices> current;
  return current;
}

}  // namespace

OutsideServices LocalServices(const std::filesystem::path& folder, const std::string& remoteSource,
                              std::shared_ptr<IAdPresenter> ads, std::shared_ptr<IConsentPresenter> consent) {
  if (!ads) ads = std::make_shared<TimedAdPresenter>();
  return {std::make_shared<MediationAdsLocal>(ads), std::make_shared<AppOpenAdsLocal>(ads),
          std::make_shared<ConsentFormLocal>(std::move(consent)), std::make_shared<AnalyticsLocal>(folder),
          std::make_shared<PushMessagingLocal>(), std::make_shared<AttributionLocal>(folder),
          std::make_shared<RemoteConfigLocal>(remoteSource),
          std::make_shared<InAppReviewLocal>()};
}

OutsideServices& Outside() {
  if (!Current()) Current() = std::make_unique<OutsideServices>(Filled({}));
  return *Current();
}

void SetOutside(OutsideServices services) { Current() = std::make_unique<OutsideServices>(Filled(std::move(services))); }

void EndOutside() { Current().reset(); }

}  // namespace services
