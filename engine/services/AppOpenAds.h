#pragma once
// The app-open advertisement service: full-screen advertisements loaded by unit id and shown
// when the application comes to the foreground, the application-state event, and banner
// views. Callbacks and events come on the main thread, never inside the call.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Platform.h"
#include "engine/services/MediationAds.h"

namespace services {

enum class AppState { Unknown, Background, Foreground };

const char* ToString(AppState state);

struct AdRequest {
  std::map<std::string, std::string> extras;
};

struct LoadAdError {
  std::string message;
};

class IAppOpenAd {
 public:
  virtual ~IAppOpenAd() = default;
  virtual void Show() = 0;

  core::Action<> closed;
  core::Action<const LoadAdError&> failedToShow;
  core::Action<> opened;
  core::Action<> impressionRecorded;
  // Currency code and value in millionths of it.
  core::Action<const std::string&, std::int64_t> paid;
};

class IBannerView {
 public:
  virtual ~IBannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  // The response information as text.
  core::Action<const std::string&> loaded;
  core::Action<const LoadAdError&> loadFailed;
  // Value in millionths, currency code.
  core::Action<std::int64_t, const std::string&> paid;
  core::Action<> impressionRecorded;
  core::Action<> clicked;
  core::Action<> fullScreenOpened;
  core::Action<> fullScreenClosed;
};

class IAppOpenAds {
 public:
  // Exactly one of the two is set.
  using LoadDone = std::function<void(std::shared_ptr<IAppOpenAd> ad, std::optional<LoadAdError> error)>;

  virtual ~IAppOpenAds() = default;
  virtual void Load(const std::string& unitId, core::ScreenOrientation orientation, const AdRequest& request,
                    LoadDone done) = 0;
  virtual std::unique_ptr<IBannerView> CreateBannerView(const std::string& unitId, BannerSize size,
                                                        BannerPosition position) = 0;

  core::Action<AppState> appStateChanged;
};

}  // namespace services
