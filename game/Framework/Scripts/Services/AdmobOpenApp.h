#pragma once
// Loads one app-open advertisement through a list of unit ids (each tried once, in turn),
// keeps it while it is fresh (under 4 hours), shows it and reports what it earned.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Platform.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/services/AppOpenAds.h"

class AdmobAppOpenService;

class AdmobOpenApp {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr std::chrono::hours FRESH_FOR{4};

  AdmobOpenApp(std::vector<std::string> adsUnitIds, core::ScreenOrientation orientation, AdmobAppOpenService& adsClient);
  ~AdmobOpenApp();
  AdmobOpenApp(const AdmobOpenApp&) = delete;
  AdmobOpenApp& operator=(const AdmobOpenApp&) = delete;

  bool IsAdAvailable() const;
  void LoadAd();
  void ShowAdIfAvailable();

  bool IsShowingAd() const { return _isShowingAd; }
  bool IsFirstTimeShowingAd = false;

  // UTC now, counted by the frames in a run on the fixed frame clock; tests set their own.
  static inline std::function<Clock::time_point()> utcNow = &core::Time::ClockNow;

 private:
  core::Routine Load();
  void Subscribe(services::IAppOpenAd& ad);
  void Unsubscribe();
  void Drop();

  std::vector<std::string> _adsUnitIds;
  core::ScreenOrientation _orientation;
  AdmobAppOpenService& _adsClient;
  std::shared_ptr<services::IAppOpenAd> _ad;
  bool _isShowingAd = false;
  // Set once a show has been asked for, so a second ask cannot show it again.
  bool _showRequested = false;
  Clock::time_point _loadTime;
  std::shared_ptr<services::IAppOpenAds> _sdk;
  std::vector<core::Subscription> _unsubscribe;
  // Outlives the loader in waterfalls still running.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
