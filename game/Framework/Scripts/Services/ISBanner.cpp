/*
 * Passes the mediation service's banner results on to the manager: a load reports false to
 * ReLoadBanner, a failed load true. Retrying is split in two, with the manager deciding and
 * ReloadBannerAds doing the delayed load.
 */
#include "Framework/Scripts/Services/ISBanner.h"

#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Services/AdsLog.h"
#include "Framework/Scripts/Services/AdsManager.h"
#include "Framework/Scripts/Services/SdkSubscriptions.h"
#include "engine/core/RoutineWaits.h"
#include "engine/services/OutsideServices.h"

ISBanner::ISBanner(AdsManager& adsClient) : _adsClient(adsClient), _sdk(services::Outside().mediation) {
  auto& e = _sdk->events;
  Subscribe(e.bannerLoaded, [this] {
    AdsLog::Event("I got BannerAdLoadedEvent");
    _adsClient.ReLoadBanner(false);
  }, _unsubscribe);
  Subscribe(e.bannerLoadFailed, [this](const services::AdError& error) {
    _adsClient.ReLoadBanner(true);
    AdsLog::Event("I got BannerAdLoadFailedEvent, code: " + std::to_string(error.code) + ", description : " +
                  error.description);
  }, _unsubscribe);
  Subscribe(e.bannerClicked, [] { AdsLog::Event("I got BannerAdClickedEvent"); }, _unsubscribe);
  Subscribe(e.bannerScreenPresented, [] { AdsLog::Event("I got BannerAdScreenPresentedEvent"); }, _unsubscribe);
  Subscribe(e.bannerScreenDismissed, [] { AdsLog::Event("I got BannerAdScreenDismissedEvent"); }, _unsubscribe);
  Subscribe(e.bannerLeftApplication, [] { AdsLog::Event("I got BannerAdLeftApplicationEvent"); }, _unsubscribe);
  // Comes after the subscriptions, so even a result raised inside the load call is heard. Only
  // this first load looks at the no-ads flag; LoadBanner itself does not.
  if (!DataManager::IsNoAds()) LoadBanner();
}

// The handlers capture this, and the shared service can outlive the banner.
ISBanner::~ISBanner() { UnsubscribeAll(_unsubscribe); }

void ISBanner::LoadBanner() {
  services::BannerSize size;
  size.adaptive = true;
  _sdk->LoadBanner(size, services::BannerPosition::Bottom);
  core::Log::Info("Start load Banner Ad...");
}

// Asks for an exact size with adaptive off: 320 by 50 is sent as {320, 50, false}.
void ISBanner::LoadCustomBanner(int width, int height) {
  _sdk->LoadBanner({width, height, false}, services::BannerPosition::Bottom);
}

// Makes one attempt after the wait; another failure comes back through bannerLoadFailed. The
// banner must still exist when the wait ends.
core::Routine ISBanner::ReloadBannerAds(float time) {
  co_await core::WaitForSeconds(time);
  core::Log::Info("Banner Ad Load Failed. Try again after 1s");
  LoadBanner();
}

void ISBanner::ShowBanner() { _sdk->DisplayBanner(); }

void ISBanner::HideBanner() { _sdk->HideBanner(); }
