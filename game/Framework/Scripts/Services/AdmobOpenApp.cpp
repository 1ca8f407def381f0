/*
 * Carries an app-open advertisement through loading, showing and replacement. LoadAd starts a
 * routine that tries the unit ids until one brings an advertisement, which is stored with its load
 * time. ShowAdIfAvailable subscribes to its events and asks for the show; closing or failing drops
 * it and asks for the next load. `_showRequested` is set from the ask and `_isShowingAd` from the
 * opening, and either one holds back loads and further shows.
 */
#include "Framework/Scripts/Services/AdmobOpenApp.h"

#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Services/AdmobAppOpenService.h"
#include "Framework/Scripts/Services/Analytics.h"
#include "Framework/Scripts/Services/SdkSubscriptions.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/RoutineWaits.h"
#include "engine/services/OutsideServices.h"

namespace {

// Paid values are counted in millionths: 1250000 becomes 1.25.
constexpr float MICROS_PER_UNIT = 1'000'000.0f;

// A new context (a test's) reads the frame clock.
const core::ContextReset clockReset([] { AdmobOpenApp::utcNow = &core::Time::ClockNow; });

}  // namespace

AdmobOpenApp::AdmobOpenApp(std::vector<std::string> adsUnitIds, core::ScreenOrientation orientation,
                           AdmobAppOpenService& adsClient)
    : _adsUnitIds(std::move(adsUnitIds)), _orientation(orientation), _adsClient(adsClient),
      _sdk(services::Outside().appOpen) {}

AdmobOpenApp::~AdmobOpenApp() {
  *_alive = false;
  Unsubscribe();
}

// Loaded at 10:00, an advertisement is available until just before 14:00; at 14:00 exactly it is
// stale.
bool AdmobOpenApp::IsAdAvailable() const { return _ad != nullptr && utcNow() - _loadTime < FRESH_FOR; }

void AdmobOpenApp::LoadAd() {
  if (DataManager::IsNoAds() || _adsUnitIds.empty() || IsAdAvailable()) return;
  // An advertisement on the screen stays this loader's until it closes.
  if (_isShowingAd || _showRequested) return;
  core::RoutineRunner::Persistent().Start(Load());
}

core::Routine AdmobOpenApp::Load() {
  // The routine runs on the persistent runner and may outlast this loader, so it shares the flag
  // and checks it after the wait, before touching any member again.
  const std::shared_ptr<bool> alive = _alive;
  const services::AdRequest request;
  // Loops over a copy, since the loader's own list may be gone while the routine waits.
  for (const std::string& unitId : std::vector<std::string>(_adsUnitIds)) {
    struct Answer {
      bool answered = false;
      std::shared_ptr<services::IAppOpenAd> ad;
      std::string error;
    };
    // Shared with the callback, so an answer has somewhere to go even if the routine has ended.
    auto answer = std::make_shared<Answer>();
    _sdk->Load(unitId, _orientation, request, [answer](std::shared_ptr<services::IAppOpenAd> ad,
                                                       std::optional<services::LoadAdError> error) {
      if (answer->answered) return;
      answer->answered = true;
      answer->ad = std::move(ad);
      if (error) answer->error = error->message;
    });
    while (!answer->answered) co_await core::NextFrame();
    if (!*alive) co_return;
    if (answer->ad) {
      // Never replace the advertisement on the screen: it closes into a new load of its own.
      if (_isShowingAd || _showRequested) co_return;
      _ad = std::move(answer->ad);
      _loadTime = utcNow();
      core::Log::Error("admob appopen loaded");
      // Shown at once only while nothing has been shown yet and IsPlayed() is false; otherwise it
      // is kept for a later ShowAdIfAvailable.
      if (!IsFirstTimeShowingAd && !DataManager::IsPlayed()) ShowAdIfAvailable();
      co_return;
    }
    // The loop moves on to the next unit id; after the last one the routine ends without a retry.
    core::Log::Info("Failed to load the ad. (reason: {})", answer->error);
  }
}

void AdmobOpenApp::ShowAdIfAvailable() {
  core::Log::Error("show appopen ads");
  if (!IsAdAvailable() || _isShowingAd || _showRequested) return;
  Subscribe(*_ad);
  // Set before Show, so that a failure reported within that call finds the flag set and Drop
  // clears it. Set afterwards, it would stay on and block later loads.
  _showRequested = true;
  _ad->Show();
  IsFirstTimeShowingAd = true;
}

void AdmobOpenApp::Drop() {
  Unsubscribe();
  // Its own event is running: it is let go once the frame's work is done.
  core::MainThread::Post([retired = std::move(_ad)] {});
  _ad = nullptr;
  _showRequested = false;
}

void AdmobOpenApp::Subscribe(services::IAppOpenAd& ad) {
  ::Subscribe(ad.closed, [this] {
    core::Log::Info("Closed app open ad");
    // Both steps come before LoadAd, which returns early while a fresh advertisement is held or
    // one is marked as showing.
    Drop();
    _isShowingAd = false;
    LoadAd();
  }, _unsubscribe);
  ::Subscribe(ad.failedToShow, [this](const services::LoadAdError& error) {
    core::Log::Info("app open Failed to present the ad (reason: {})", error.message);
    Drop();
    LoadAd();
  }, _unsubscribe);
  ::Subscribe(ad.opened, [this] {
    core::Log::Info("Displayed app open ad");
    _isShowingAd = true;
  }, _unsubscribe);
  ::Subscribe(ad.impressionRecorded, [] { core::Log::Info("app open Recorded ad impression"); }, _unsubscribe);
  ::Subscribe(ad.paid, [](const std::string& currency, std::int64_t value) {
    core::Log::Info("app open Received paid event. (currency: {}, value: {}", currency, value);
    // Single precision, as the revenue report has always been computed.
    const float units = static_cast<float>(value) / MICROS_PER_UNIT;
    Analytics::LogAdRevenueAppOpen_AppsFlyer(static_cast<double>(units));
  }, _unsubscribe);
}

void AdmobOpenApp::Unsubscribe() { UnsubscribeAll(_unsubscribe); }
