/*
 * Each getter and setter pair passes its key to one of the small helpers over the shared settings
 * store, or straight to the store for text. InGame and the HideBanner event live in memory instead
 * and start afresh with a new context. SetIsNoAds is the one setter that does more than store its
 * value.
 */
#include "Framework/Scripts/Common/DataManager.h"

#include "engine/core/Context.h"
#include "engine/settings/SharedSettings.h"

namespace {

// A new context (a test's) starts outside the gameplay scene.
const core::ContextReset inGameReset([] { DataManager::InGame = false; });

// The context hands objects out by type, so the event gets a type of its own to be found by.
struct NoAdsEvents {
  core::Action<> hideBanner;
};

// A missing day count reads as 1 rather than 0, so the first increment stores 2.
constexpr int TOTAL_DAYS_PLAYING_DEFAULT = 1;

bool ReadFlag(std::string_view key) { return settings::Shared().GetInt(key, 0) == 1; }
void WriteFlag(std::string_view key, bool value) { settings::Shared().SetInt(key, value ? 1 : 0); }
int ReadInt(std::string_view key, int defaultValue = 0) { return settings::Shared().GetInt(key, defaultValue); }
void WriteInt(std::string_view key, int value) { settings::Shared().SetInt(key, value); }

}  // namespace

bool DataManager::IsPlayed() { return ReadFlag(IS_PLAYED); }
void DataManager::SetIsPlayed(bool value) { WriteFlag(IS_PLAYED, value); }
int DataManager::CurrentLevel() { return ReadInt(CURRENT_LEVEL); }
void DataManager::SetCurrentLevel(int value) { WriteInt(CURRENT_LEVEL, value); }
bool DataManager::IsNoAds() { return ReadFlag(IS_NO_ADS); }

void DataManager::SetIsNoAds(bool value) {
  // Stored before the event fires, so a listener that reads IsNoAds already sees true. Writing
  // false fires nothing, and writing true again fires again.
  WriteFlag(IS_NO_ADS, value);
  if (value) HideBanner().Invoke();
}

// Despite the name this is a flag, not a number, so it tells just two states apart.
bool DataManager::ThemeID() { return ReadFlag(THEME_ID); }
void DataManager::SetThemeID(bool value) { WriteFlag(THEME_ID, value); }
int DataManager::TotalDaysPlayed() { return ReadInt(TOTAL_DAYS_PLAYING, TOTAL_DAYS_PLAYING_DEFAULT); }
void DataManager::SetTotalDaysPlayed(int value) { WriteInt(TOTAL_DAYS_PLAYING, value); }
std::string DataManager::LastTimePlayed() { return settings::Shared().GetString(LAST_TIME_PLAYED, ""); }
// GlobalTimeScript writes this with localdatetime::ToText and reads it back with FromText, so any
// other writer must keep to that form.
void DataManager::SetLastTimePlayed(std::string_view value) { settings::Shared().SetString(LAST_TIME_PLAYED, value); }
int DataManager::TotalCoinsSpent() { return ReadInt(TOTAL_COIN_SPENT); }
// Replaces the total; adding to it is up to the caller.
void DataManager::SetTotalCoinsSpent(int value) { WriteInt(TOTAL_COIN_SPENT, value); }
int DataManager::TotalCoinsEarned() { return ReadInt(TOTAL_COIN_EARNED); }
void DataManager::SetTotalCoinsEarned(int value) { WriteInt(TOTAL_COIN_EARNED, value); }
bool DataManager::IsShowedGDPRPopup() { return ReadFlag(GDPR_IRONSOURCE); }
void DataManager::SetIsShowedGDPRPopup(bool value) { WriteFlag(GDPR_IRONSOURCE, value); }
bool DataManager::IsReviewInappPopup() { return ReadFlag(REVIEW_INAPP); }
void DataManager::SetIsReviewInappPopup(bool value) { WriteFlag(REVIEW_INAPP, value); }
int DataManager::TimesWatchInter() { return ReadInt(TIMES_WATCH_INTER); }
void DataManager::SetTimesWatchInter(int value) { WriteInt(TIMES_WATCH_INTER, value); }
int DataManager::TimesWatchReward() { return ReadInt(TIMES_WATCH_REWARD); }
void DataManager::SetTimesWatchReward(int value) { WriteInt(TIMES_WATCH_REWARD, value); }

// Looked up in the current context on each call, so a listener connected in one context is not
// reached from another.
core::Action<>& DataManager::HideBanner() { return core::Context::Current().Get<NoAdsEvents>().hideBanner; }
