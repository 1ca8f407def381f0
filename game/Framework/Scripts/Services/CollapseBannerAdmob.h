#pragma once
// A collapsible bottom banner on the app-open service's banner view; made at start-up, holds no
// view until it is first asked to show.
#include <functional>
#include <memory>
#include <vector>

#include "Framework/Scripts/Common/DesignPattern/Singleton.h"
#include "engine/services/AppOpenAds.h"

class CollapseBannerAdmob final : public Singleton<CollapseBannerAdmob> {
 public:
  CollapseBannerAdmob();
  ~CollapseBannerAdmob() override;

  void ShowCollapsible();
  void HideCollapsible();
  void LoadBanner();
  void DestroyBannerView();

  bool HasBannerView() const { return bannerView != nullptr; }

 private:
  void ListenToBannerAdEvents();

  std::unique_ptr<services::IBannerView> bannerView;
  std::shared_ptr<services::IAppOpenAds> _sdk;
  std::vector<std::function<void()>> _unsubscribe;
};
