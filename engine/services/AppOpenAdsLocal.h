#pragma once
// App-open advertisements on a desktop: loads answer as `load` says (a unit id listed in
// `failingUnits` always fails), a shown advertisement plays through the presenter and pays
// PAID_MICROS; the application state follows the platform's pause notice. Its advertisements
// and banner views must not outlive it.
#include <memory>
#include <set>
#include <string>

#include "engine/services/AdPresenter.h"
#include "engine/services/Answering.h"
#include "engine/services/AppOpenAds.h"

namespace services {

class AppOpenAdsLocal final : public IAppOpenAds, private StandIn {
 public:
  static constexpr std::int64_t PAID_MICROS = 1'500'000;

  // Null uses a TimedAdPresenter.
  explicit AppOpenAdsLocal(std::shared_ptr<IAdPresenter> presenter = nullptr);

  void Load(const std::string& unitId, core::ScreenOrientation orientation, const AdRequest& request,
            LoadDone done) override;
  std::unique_ptr<IBannerView> CreateBannerView(const std::string& unitId, BannerSize size,
                                                BannerPosition position) override;

  Answering load = Answering::Succeed();
  Answering show = Answering::Succeed();
  std::set<std::string> failingUnits;
  int loads = 0;
  int shows = 0;

 private:
  class Ad;
  class BannerView;

  std::shared_ptr<IAdPresenter> _presenter;
  // The platform's notices may go first at the program's end.
  core::Subscription _pause;
};

}  // namespace services
