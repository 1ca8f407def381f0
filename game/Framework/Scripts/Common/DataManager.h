#pragma once
// The framework's stored settings, one key each, read and written straight through the shared
// settings store (no caching, no save call). Flags are stored as 1 or 0 and read true only for 1;
// a missing key reads as its default.
#include <string>
#include <string_view>

#include "engine/core/Action.h"

class DataManager {
 public:
  static constexpr std::string_view IS_PLAYED = "IS_PLAYED";
  static constexpr std::string_view CURRENT_LEVEL = "CURRENT_LEVEL";
  static constexpr std::string_view IS_NO_ADS = "IS_NO_ADS";
  static constexpr std::string_view THEME_ID = "THEME_ID";
  static constexpr std::string_view TOTAL_DAYS_PLAYING = "TOTAL_DAYS_PLAYING";
  static constexpr std::string_view LAST_TIME_PLAYED = "LAST_TIME_PLAYED";
  static constexpr std::string_view TOTAL_COIN_SPENT = "TOTAL_COIN_SPENT";
  static constexpr std::string_view TOTAL_COIN_EARNED = "TOTAL_COIN_EARNED";
  static constexpr std::string_view GDPR_IRONSOURCE = "GDPR_IRONSOURCE";
  static constexpr std::string_view REVIEW_INAPP = "REVIEW_INAPP";
  static constexpr std::string_view TIMES_WATCH_INTER = "TIMES_WATCH_INTER";
  static constexpr std::string_view TIMES_WATCH_REWARD = "TIMES_WATCH_REWARD";

  // Set when a run starts; not stored.
  static inline bool InGame = false;

  static bool IsPlayed();
  static void SetIsPlayed(bool value);
  static int CurrentLevel();
  static void SetCurrentLevel(int value);
  static bool IsNoAds();
  // Writing true also asks for the banner to be hidden (HideBanner).
  static void SetIsNoAds(bool value);
  static bool ThemeID();
  static void SetThemeID(bool value);
  static int TotalDaysPlayed();
  static void SetTotalDaysPlayed(int value);
  static std::string LastTimePlayed();
  static void SetLastTimePlayed(std::string_view value);
  static int TotalCoinsSpent();
  static void SetTotalCoinsSpent(int value);
  static int TotalCoinsEarned();
  static void SetTotalCoinsEarned(int value);
  static bool IsShowedGDPRPopup();
  static void SetIsShowedGDPRPopup(bool value);
  static bool IsReviewInappPopup();
  static void SetIsReviewInappPopup(bool value);
  static int TimesWatchInter();
  static void SetTimesWatchInter(int value);
  static int TimesWatchReward();
  static void SetTimesWatchReward(int value);

  // The advertisement manager listens here to take the banner down once ads are bought off.
  static core::Action<>& HideBanner();
};
