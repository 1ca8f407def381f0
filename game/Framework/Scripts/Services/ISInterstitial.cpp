/*
 * Keeps an interstitial loaded ahead of need by asking for the next one whenever the current one
 * is used up or fails to show. Load results go to the manager, which has ReloadInterAds for a
 * delayed retry, while the reloads after a close or a show failure are made here directly. The
 * mediation service holds the readiness state; this class only asks for it.
 */
#include "Framework/Scripts/Services/ISInterstitial.h"

#include "Framework/Scripts/Services/AdsLog.h"
#include "Framework/Scripts/Services/AdsManager.h"
#include "Framework/Scripts/Services/Analytics.h"
#include "Framework/Scripts/Services/SdkSubscriptions.h"
#include "engine/core/RoutineWaits.h"
#include "engine/services/OutsideServices.h"

namespace {

// The separator is a parameter because the two messages are punctuated differently. With ", code:
// ", code 7 and text "none", the event name is followed by ", code: 7, description : none".
std::string Described(const char* event, const char* codeSeparator, const services::AdError& error) {
  return std::string(event) + codeSeparator + std::to_string(error.code) + ", description : " + error.description;
}

}  // namespace

ISInterstitial::ISInterstitial(AdsManager& adsClient) : _adsClient(adsClient), _sdk(services::Outside().mediation) {
  auto& e = _sdk->events;
  Subscribe(e.interstitialReady, [this] {
    AdsLog::Event("I got InterstitialAdReadyEvent");
    _adsClient.ReLoadIntertisial(false);
  }, _unsubscribe);
  Subscribe(e.interstitialLoadFailed, [this](const services::AdError& error) {
    AdsLog::Event(Described("I got InterstitialAdLoadFailedEvent", ", code: ", error));
    _adsClient.ReLoadIntertisial(true);
  }, _unsubscribe);
  Subscribe(e.interstitialShowSucceeded, [] { AdsLog::Event("I got InterstitialAdShowSucceededEvent"); }, _unsubscribe);
  Subscribe(e.interstitialShowFailed, [this](const services::AdError& error) {
    AdsLog::Event(Described("I got InterstitialAdShowFailedEvent", ", code :  ", error));
    // The failed show is not repeated; this only prepares an ad for the next request.
    LoadInterstitialAd();
  }, _unsubscribe);
  Subscribe(e.interstitialClicked, [] { AdsLog::Event("I got InterstitialAdClickedEvent"); }, _unsubscribe);
  Subscribe(e.interstitialOpened, [] { AdsLog::Event("I got InterstitialAdOpenedEvent"); }, _unsubscribe);
  Subscribe(e.interstitialClosed, [this] {
    AdsLog::Event("I got InterstitialAdClosedEvent");
    LoadInterstitialAd();
    // Reported at the close, not at the opening.
    _adsClient.SetLastTimeShowed();
  }, _unsubscribe);
  // Last in the constructor, so the handlers are in place before any result can arrive.
  LoadInterstitialAd();
}

ISInterstitial::~ISInterstitial() { UnsubscribeAll(_unsubscribe); }

void ISInterstitial::LoadInterstitialAd() { _sdk->LoadInterstitial(); }

bool ISInterstitial::IsLoaded() const { return _sdk->IsInterstitialReady(); }

void ISInterstitial::ShowInterstitialAd(const std::string& placement) {
  // A request that finds nothing ready is not remembered: it starts a load, logs no analytics, and
  // the caller has to ask again.
  if (!IsLoaded()) {
    LoadInterstitialAd();
    return;
  }
  _sdk->ShowInterstitial(placement);
  Analytics::LogWatchAds("intertisial", placement);
  Analytics::LogMonetize(Analytics::log_show_interstitial_normal, placement);
}

core::Routine ISInterstitial::ReloadInterAds(float time) {
  co_await core::WaitForSeconds(time);
  LoadInterstitialAd();
}
