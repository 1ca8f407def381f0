#pragma once
// The bottom banner of the mediation service: loads at once (unless no-ads is stored), retries
// a failed load after a second through the manager, shows and hides on request.
#include <functional>
#include <vector>

#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"

#include "engine/services/MediationAds.h"

class AdsManager;

class ISBanner {
 public:
  explicit ISBanner(AdsManager& adsClient);
  ~ISBanner();
  ISBanner(const ISBanner&) = delete;
  ISBanner& operator=(const ISBanner&) = delete;

  void LoadBanner();
  void LoadCustomBanner(int width, int height);
  core::Routine ReloadBannerAds(float time);
  void ShowBanner();
  void HideBanner();

 private:
  AdsManager& _adsClient;
  std::shared_ptr<services::IMediationAds> _sdk;
  std::vector<core::Subscription> _unsubscribe;
};
