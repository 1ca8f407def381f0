#pragma once
// A collapsible bottom banner on the app-open service's banner view; made at start-up, holds no
// view until it is first asked to show.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Scripts/Common/DesignPattern/Singleton.h"
#include "engine/core/Action.h"
#include "engine/services/AppOpenAds.h"

class CollapseBannerAdmob final : public Singleton<CollapseBannerAdmob> {
 public:
  // The banner's unit settings, set where the object is made; the banner asks with an empty unit
  // id, so none of them is read.
  std::string test_KeyBanner;
  bool isEnableTestBanner = false;
  std::string ID_BANNER;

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
  std::vector<core::Subscription> _unsubscribe;
};
