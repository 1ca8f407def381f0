#include "engine/services/AppOpenAdsLocal.h"

namespace services {
namespace {

// What the overlay names the advertisement by: unit ids are account settings, never shown.
constexpr const char* APP_OPEN_PLACEMENT = "App open";

}  // namespace

const char* ToString(AppState state) {
  switch (state) {
    case AppState::Unknown: return "Unknown";
    case AppState::Background: return "Background";
    case AppState::Foreground: return "Foreground";
  }
  return "Unknown";
}

class AppOpenAdsLocal::Ad final : public IAppOpenAd, private StandIn {
 public:
  explicit Ad(AppOpenAdsLocal& owner) : _owner(owner) {}

  void Show() override {
    ++_owner.shows;
    Answer(_owner.show, [this](bool ok) {
      if (!ok) {
        failedToShow.Invoke({"The app open ad could not be shown"});
        return;
      }
      opened.Invoke();
      impressionRecorded.Invoke();
      paid.Invoke("USD", PAID_MICROS);
      _owner._presenter->ShowInterstitial(APP_OPEN_PLACEMENT, WhileAlive([this] { closed.Invoke(); }));
    });
  }

 private:
  AppOpenAdsLocal& _owner;
};

class AppOpenAdsLocal::BannerView final : public IBannerView, private StandIn {
 public:
  explicit BannerView(AppOpenAdsLocal& owner) : _owner(owner) {}

  void LoadAd(const AdRequest& /*request*/) override {
    Answer(_owner.load, [this](bool ok) {
      if (ok) {
        loaded.Invoke("local banner view");
      } else {
        loadFailed.Invoke({"No fill"});
      }
    });
  }
  void Show() override { _owner._presenter->SetBannerVisible(true); }
  void Hide() override { _owner._presenter->SetBannerVisible(false); }
  void Destroy() override { Hide(); }

 private:
  AppOpenAdsLocal& _owner;
};

AppOpenAdsLocal::AppOpenAdsLocal(std::shared_ptr<IAdPresenter> presenter)
    : _presenter(presenter ? std::move(presenter) : std::make_shared<TimedAdPresenter>()) {
  _pause = core::Platform::PauseChanged().Connect(
      WhileAlive([this](bool paused) { appStateChanged.Invoke(paused ? AppState::Background : AppState::Foreground); }));
}

void AppOpenAdsLocal::Load(const std::string& unitId, core::ScreenOrientation /*orientation*/,
                           const AdRequest& /*request*/, LoadDone done) {
  ++loads;
  const bool unitFails = failingUnits.contains(unitId);
  Answer(load, [this, unitFails, done = std::move(done)](bool ok) {
    if (ok && !unitFails) {
      done(std::make_shared<Ad>(*this), std::nullopt);
    } else {
      done(nullptr, LoadAdError{"No fill"});
    }
  });
}

std::unique_ptr<IBannerView> AppOpenAdsLocal::CreateBannerView(const std::string& /*unitId*/, BannerSize /*size*/,
                                                               BannerPosition /*position*/) {
  return std::make_unique<BannerView>(*this);
}

}  // namespace services
