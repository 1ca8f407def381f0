/*
 * Owns at most one bottom banner view, together with the subscriptions to its events. Loading
 * replaces the pair and destroying drops it, so the held subscriptions belong to the current view.
 * Showing is the usual way in: without a view it starts a load, with one it displays what is held.
 */
#include "Framework/Scripts/Services/CollapseBannerAdmob.h"

#include "Framework/Scripts/Services/SdkSubscriptions.h"
#include "engine/core/Log.h"
#include "engine/services/OutsideServices.h"

CollapseBannerAdmob::CollapseBannerAdmob() : _sdk(services::Outside().appOpen) {}

CollapseBannerAdmob::~CollapseBannerAdmob() { DestroyBannerView(); }

void CollapseBannerAdmob::ShowCollapsible() {
  // The first call only starts a load and returns; Show is called from the next call on, since
  // LoadBanner has set the view by then.
  if (!bannerView) {
    LoadBanner();
    return;
  }
  core::Log::Error("show banner view.");
  bannerView->Show();
}

void CollapseBannerAdmob::HideCollapsible() {
  if (!bannerView) return;
  core::Log::Error("hide banner view.");
  bannerView->Hide();
}

void CollapseBannerAdmob::LoadBanner() {
  core::Log::Error("LOAD BANNER");
  // Assigning over an old view would skip its Destroy call and leave its subscriptions in the list
  // beside the new ones.
  DestroyBannerView();
  bannerView = _sdk->CreateBannerView("", services::BannerSize{}, services::BannerPosition::Bottom);
  services::AdRequest request;
  request.extras["collapsible"] = "bottom";
  bannerView->LoadAd(request);
  ListenToBannerAdEvents();
}

void CollapseBannerAdmob::DestroyBannerView() {
  if (!bannerView) return;
  core::Log::Error("Destroying banner view.");
  // Cleared before Destroy, so nothing the view raises while going away reaches these handlers.
  UnsubscribeAll(_unsubscribe);
  bannerView->Destroy();
  bannerView.reset();
}

// Needs a view: bannerView is dereferenced unchecked, so call it only after CreateBannerView.
void CollapseBannerAdmob::ListenToBannerAdEvents() {
  auto& view = *bannerView;
  Subscribe(view.loaded, [](const std::string& response) {
    core::Log::Error("Banner view loaded an ad with response : {}", response);
  }, _unsubscribe);
  Subscribe(view.loadFailed, [](const services::LoadAdError& error) {
    core::Log::Error("Banner view failed to load an ad with error : {}", error.message);
  }, _unsubscribe);
  Subscribe(view.paid, [](std::int64_t value, const std::string& currency) {
    core::Log::Info("Banner view paid {} {}.", value, currency);
  }, _unsubscribe);
  Subscribe(view.impressionRecorded, [] { core::Log::Info("Banner view recorded an impression."); }, _unsubscribe);
  Subscribe(view.clicked, [] { core::Log::Info("Banner view was clicked."); }, _unsubscribe);
  Subscribe(view.fullScreenOpened, [] { core::Log::Info("Banner view full screen content opened."); }, _unsubscribe);
  Subscribe(view.fullScreenClosed, [] { core::Log::Info("Banner view full screen content closed."); }, _unsubscribe);
}
