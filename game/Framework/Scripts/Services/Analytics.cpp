/*
 * Turns the game's events into named parameter lists and sends them by one of three routes. Most
 * go through the shared log server, while the mediation impression goes straight to the analytics
 * service and revenue for attribution goes straight to the attribution service. LogMonetize also
 * keeps two stored show counters through DataManager, and every fifth show of a kind sends an
 * extra attribution event. The class has no state of its own, so the counts last as long as
 * DataManager keeps them.
 */
#include "Framework/Scripts/Services/Analytics.h"

#include <vector>

#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Common/UserLogServer.h"
#include "Framework/Scripts/Services/FirebaseService.h"
#include "engine/core/Platform.h"
#include "engine/core/Saturating.h"
#include "engine/services/OutsideServices.h"

namespace {

constexpr const char* USD = "USD";

// Asked for at each use: a reference kept across UserLogServer::Reset() would point to a destroyed
// server.
IUserLog& Server() { return UserLogServer::LogServer(); }

// Counts one more show under `key`; every fifth sends `attributionEvent` and starts over.
void CountShow(int (*read)(), void (*write)(int), const char* showEvent, const char* attributionEvent,
               const std::string& location) {
  const std::string level = std::to_string(DataManager::CurrentLevel());
  // Saturating, so a count already at the largest int stays there instead of overflowing.
  write(core::SaturatingAdd(read(), 1));
  Server().LogEvent(showEvent, std::vector<LogParameter>{{"level", level}, {"placement", location}});
  // A stored count of 4 becomes 5 here, is written back as 0 and sends the attribution event; the
  // next show counts as 1. Comparing with >= also brings a stored count above 5 back to 0.
  if (read() >= Analytics::SHOWS_PER_ATTRIBUTION) {
    write(0);
    // Carries the level alone; the placement goes only to the log server's event above.
    services::Outside().attribution->SendEvent(attributionEvent, {{"level", level}});
  }
}

}  // namespace

// The level is read at the moment of the call, so the property keeps its old value until this is
// called again.
void Analytics::SetLevelReach() { Server().SetUserProperty("level_reach", std::to_string(DataManager::CurrentLevel())); }

void Analytics::SetDaysPlaying() {
  Server().SetUserProperty("days_playing", std::to_string(DataManager::TotalDaysPlayed()));
}

void Analytics::SetInstallVersion() { Server().SetUserProperty("install_version", core::Platform::Version()); }

void Analytics::LogLevelStart(int level, const std::string& modeplay) {
  Server().LogEvent("level_start", {{"level", level}, {"mode_play", modeplay}});
}

// The win rate travels with the win and is also the subject of LogFirstWinRate's own event;
// neither method calls the other.
void Analytics::LogLevelWin(int level, double first_winrate, double timeToPlayLevel, const std::string& modeplay) {
  Server().LogEvent("level_win", {{"level", level},
                                  {"time_play", timeToPlayLevel},
                                  {"mode_play", modeplay},
                                  {"first_winrate", first_winrate}});
}

void Analytics::LogLevelLose(int level, double timeToPlayLevel, const std::string& modeplay) {
  Server().LogEvent("level_lose", {{"level", level}, {"time_play", timeToPlayLevel}, {"mode_play", modeplay}});
}

// Earning and spending send the same three parameters, and the event name alone tells the
// direction.
void Analytics::LogEarnToken(const std::string& position, int volume, const std::string& currency) {
  Server().LogEvent("earn", {{"position", position}, {"volume", volume}, {"currency", currency}});
}

void Analytics::LogSpendToken(const std::string& position, int volume, const std::string& currency) {
  Server().LogEvent("spend", {{"position", position}, {"volume", volume}, {"currency", currency}});
}

// Nothing here checks that the purchase is the first: the caller decides, and LogInappPurchase is
// a separate call.
void Analytics::LogFirstInappPurchase(const std::string& product_id) {
  Server().LogEvent("first_purchase", {{"product_id", product_id}});
}

void Analytics::LogInappPurchase(const std::string& product_id, const std::string& position) {
  Server().LogEvent("in_app_purchase", {{"product_id", product_id}, {"position", position}});
}

void Analytics::LogFirstWinRate(double first_winrate, int level, const std::string& mode_play) {
  Server().LogEvent("first_winrate", {{"first_winrate", first_winrate}, {"level", level}, {"mode_play", mode_play}});
}

void Analytics::LogConversionData(const std::string& af_status, const std::string& media_source,
                                  const std::string& campaign_name, bool show_interstitial) {
  // The flag is sent as the text "true" or "false", not as a number.
  Server().LogEvent(appflyer_conversion_data, {{"af_status", af_status},
                                               {"media_source", media_source},
                                               {"campaign_name", campaign_name},
                                               {"show_interstitial", show_interstitial ? "true" : "false"}});
}

void Analytics::LogAdRevenue(const std::string& ad_platform, const std::string& ad_source, const std::string& ad_format,
                             const std::string& currency, std::optional<double> value) {
  // A missing value is reported as 0.0, so the event still goes out with all five parameters.
  Server().LogEvent("ad_impression_pelmor", {{"ad_platform", ad_platform},
                                             {"ad_source", ad_source},
                                             {"ad_format", ad_format},
                                             {"currency", currency},
                                             {std::string(services::IAnalytics::PARAMETER_VALUE), value.value_or(0.0)}});
}

void Analytics::LogWatchAds(const std::string& type, const std::string& placement) {
  Server().LogEvent("watch_video", "type", type, "location", placement);
}

void Analytics::LogMonetize(const std::string& logEvent, const std::string& location) {
  // Sent for any event name, before the counting. A normal interstitial show therefore gives two
  // log events, this one and "interstitial_show", and every fifth adds an attribution event.
  Server().LogEvent(logEvent, "location", location);
  // Compares the text, since one side is a std::string, so an equal name counts wherever it comes
  // from. Interstitials and rewarded videos have separate counters: four of one and one of the
  // other send no attribution event.
  if (logEvent == log_show_interstitial_normal) {
    CountShow(&DataManager::TimesWatchInter, &DataManager::SetTimesWatchInter, "interstitial_show",
              "interstitial_show_5_times", location);
  } else if (logEvent == log_show_video_reward) {
    CountShow(&DataManager::TimesWatchReward, &DataManager::SetTimesWatchReward, "rewarded_video_show",
              "rewarded_video_show_5_times", location);
  }
}

void Analytics::LogMonetize(const std::string& logEvent) { Server().LogEvent(logEvent); }

void Analytics::LogMonetize(const std::string& logEvent, const std::string& reason, const std::string& description) {
  // `reason` takes the place where the two-argument overload passes "location", and `description`
  // the place of that parameter's value.
  Server().LogEvent(logEvent, reason, description);
}

void Analytics::LogAdRevenueIronSource_Firebase(const services::ImpressionData& data) {
  // This event bypasses the log server, so it needs its own check: an impression that arrives
  // before Firebase is ready is not sent and not kept here.
  if (!FirebaseService::InitCompleted) return;
  // The instance name is sent as "ad_format" and the ad unit as "ad_unit_name"; a missing revenue
  // becomes 0.0.
  services::Outside().analytics->LogEvent("ad_impression_ironsource", {{"ad_platform", std::string("iron_source")},
                                                                       {"ad_source", data.adNetwork},
                                                                       {"ad_unit_name", data.adUnit},
                                                                       {"currency", std::string(USD)},
                                                                       {"value", data.revenue.value_or(0.0)},
                                                                       {"placement", data.placement},
                                                                       {"country_code", data.country},
                                                                       {"ad_format", data.instanceName}});
}

void Analytics::LogAdRevenueIronSource_AppsFlyer(const services::ImpressionData& data) {
  // No readiness check here, unlike the Firebase report. The instance name is sent as "ad_type",
  // and the encrypted CPM is passed on as it came.
  services::Outside().attribution->LogAdRevenue({data.adNetwork,
                                                 services::MediationNetwork::IronSource,
                                                 data.revenue.value_or(0.0),
                                                 USD,
                                                 {{"country", data.country},
                                                  {"ad_unit", data.adUnit},
                                                  {"ad_type", data.instanceName},
                                                  {"placement", data.placement},
                                                  {"ecpm_payload", data.encryptedCpm}}});
}

void Analytics::LogAdRevenueAppOpen_AppsFlyer(double rev) {
  // `rev` is in whole currency units: the app-open loader has already divided the paid value by a
  // million. No extra parameters are sent.
  services::Outside().attribution->LogAdRevenue({"appopenads", services::MediationNetwork::GoogleAdMob, rev, USD, {}});
}
