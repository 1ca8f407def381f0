/*
 * Declares a stateless set of static reporting calls, so any part of the game can report without
 * holding an object. Callers choose the moment and pass the values, except for the level, days
 * played and version, which the methods read themselves. The LogMonetize overloads take the event
 * name as an argument, and the constants supply names for it.
 */
#pragma once
// The game's analytics events, user properties and revenue reports. Events go through the log
// server, which holds them until the analytics service is ready; the impression event waits
// for readiness by itself and the attribution reports go straight to their service.
#include <optional>
#include <string>

#include "engine/services/MediationAds.h"

class Analytics {
 public:
  // This name and log_show_interstitial_normal do more than label an event: the overload with a
  // location compares against them to count shows. The texts are sent as they stand, so changing
  // one renames the event in the reports.
  static constexpr const char* log_show_video_reward = "monetize_show_video_reward";
  static constexpr const char* log_show_video_reward_fail = "monetize_show_video_reward_fail";
  static constexpr const char* log_show_interstitial_reward = "monetize_show_interstitial_reward";
  static constexpr const char* log_no_video_reward = "monetize_no_video_reward";
  static constexpr const char* log_no_video_no_interstitial_reward = "monetize_no_video_no_interstitial_reward";
  static constexpr const char* monetize_video_capped = "monetize_video_capped";
  static constexpr const char* monetize_interstitial_capped = "monetize_interstitial_capped";
  static constexpr const char* monetize_interstitial_priority = "monetize_interstitial_priority";
  static constexpr const char* log_show_interstitial_normal = "monetize_show_interstitial_normal";
  static constexpr const char* log_no_interstitial_normal = "monetize_no_interstitial_normal";
  // Used by LogConversionData itself, so callers do not pass it.
  static constexpr const char* appflyer_conversion_data = "appflyer_conversion_data";
  // Every fifth show since the count was last reset sends an attribution event.
  static constexpr int SHOWS_PER_ATTRIBUTION = 5;

  // The three user properties are sent only when these are called; nothing here refreshes them.
  static void SetLevelReach();
  static void SetDaysPlaying();
  static void SetInstallVersion();

  static void LogLevelStart(int level, const std::string& modeplay);
  static void LogLevelWin(int level, double first_winrate, double timeToPlayLevel, const std::string& modeplay);
  static void LogLevelLose(int level, double timeToPlayLevel, const std::string& modeplay);
  static void LogEarnToken(const std::string& position, int volume, const std::string& currency);
  static void LogSpendToken(const std::string& position, int volume, const std::string& currency);
  static void LogFirstInappPurchase(const std::string& product_id);
  static void LogInappPurchase(const std::string& product_id, const std::string& position);
  static void LogFirstWinRate(double first_winrate, int level, const std::string& mode_play);
  static void LogConversionData(const std::string& af_status, const std::string& media_source,
                                const std::string& campaign_name, bool show_interstitial);
  // An empty `value` is reported as 0.0.
  static void LogAdRevenue(const std::string& ad_platform, const std::string& ad_source, const std::string& ad_format,
                           const std::string& currency, std::optional<double> value);

  static void LogWatchAds(const std::string& type, const std::string& placement);
  // The only overload that counts shows: logging a show through one of the other two leaves the
  // counters alone.
  static void LogMonetize(const std::string& logEvent, const std::string& location);
  static void LogMonetize(const std::string& logEvent);
  static void LogMonetize(const std::string& logEvent, const std::string& reason, const std::string& description);

  // The two mediation reports belong to different SDK events, and AdsManager calls each from its
  // own handler.
  static void LogAdRevenueIronSource_Firebase(const services::ImpressionData& data);
  static void LogAdRevenueIronSource_AppsFlyer(const services::ImpressionData& data);
  // Takes whole currency units, not millionths.
  static void LogAdRevenueAppOpen_AppsFlyer(double rev);
};
