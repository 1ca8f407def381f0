/*
 * Keeps one bundle of services per core::Context and makes sure its members are filled. Outside
 * builds a local bundle on first use, SetOutside puts a caller's bundle in its place after filling
 * the gaps, and EndOutside drops it. References from Outside last only until the bundle is
 * replaced or dropped.
 */
#include "engine/services/OutsideServices.h"

#include "engine/core/Context.h"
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
  // The whole local set is built even if one member is missing; those not needed are released on
  // return.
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

struct Holder {
  std::unique_ptr<OutsideServices> current;
};

std::unique_ptr<OutsideServices>& Current() { return core::Context::Current().Get<Holder>().current; }

}  // namespace

OutsideServices LocalServices(const std::filesystem::path& folder, const std::string& remoteSource,
                              std::shared_ptr<IAdPresenter> ads, std::shared_ptr<IConsentPresenter> consent) {
  // Created here rather than left null, so that mediation and app-open advertisements share one
  // presenter.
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

// Renewed, so the services go before the pieces made ahead of them (the settings they record beside).
void SetOutside(OutsideServices services) {
  // Filled before the holder is renewed, so an exception while building leaves the present
  // services in place.
  auto filled = std::make_unique<OutsideServices>(Filled(std::move(services)));
  core::Context::Current().Renew<Holder>().current = std::move(filled);
}

// The holder itself stays, so a later Outside call would build a new local bundle.
void EndOutside() { Current().reset(); }

}  // namespace services
