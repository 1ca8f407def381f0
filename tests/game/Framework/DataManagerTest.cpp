/*
 * Exercises the player data kept in the shared settings, both through DataManager's getters and
 * setters and by writing raw values under the same keys. The fixture adds no setup, so the first
 * test reads the defaults from settings that nothing has written to yet. The restart test moves
 * the shared settings to a folder on disk and back to the empty path when it is done. The last
 * test follows the notice that setting the no-ads flag sends to its subscribers.
 */
#include "Framework/Scripts/Common/DataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/settings/SharedSettings.h"

namespace {

class DataManagerTest : public ::testing::Test {};

TEST_F(DataManagerTest, AFreshInstallReadsTheDefaults) {
  EXPECT_FALSE(DataManager::IsPlayed());
  EXPECT_EQ(DataManager::CurrentLevel(), 0);
  EXPECT_FALSE(DataManager::IsNoAds());
  EXPECT_FALSE(DataManager::ThemeID());
  // The day count starts at 1, not 0, so the day of installing is already counted.
  EXPECT_EQ(DataManager::TotalDaysPlayed(), 1);
  EXPECT_EQ(DataManager::LastTimePlayed(), "");
  EXPECT_EQ(DataManager::TotalCoinsSpent(), 0);
  EXPECT_EQ(DataManager::TotalCoinsEarned(), 0);
  EXPECT_FALSE(DataManager::IsShowedGDPRPopup());
  EXPECT_FALSE(DataManager::IsReviewInappPopup());
  EXPECT_EQ(DataManager::TimesWatchInter(), 0);
  EXPECT_EQ(DataManager::TimesWatchReward(), 0);
  EXPECT_FALSE(DataManager::InGame);
}

TEST_F(DataManagerTest, FlagsAreStoredAsOneOrZeroAndOnlyOneReadsTrue) {
  struct Flag {
    std::string_view key;
    std::function<bool()> get;
    std::function<void(bool)> set;
  };
  const Flag flags[] = {
      {DataManager::IS_PLAYED, DataManager::IsPlayed, DataManager::SetIsPlayed},
      {DataManager::IS_NO_ADS, DataManager::IsNoAds, DataManager::SetIsNoAds},
      {DataManager::THEME_ID, DataManager::ThemeID, DataManager::SetThemeID},
      {DataManager::GDPR_IRONSOURCE, DataManager::IsShowedGDPRPopup, DataManager::SetIsShowedGDPRPopup},
      {DataManager::REVIEW_INAPP, DataManager::IsReviewInappPopup, DataManager::SetIsReviewInappPopup},
  };
  settings::Settings& stored = settings::Shared();
  for (const Flag& flag : flags) {
    flag.set(true);
    // The fallback of -1 differs from both stored values, so a key that was never written cannot
    // pass for a 0 or a 1.
    EXPECT_EQ(stored.GetInt(flag.key, -1), 1) << flag.key;
    EXPECT_TRUE(flag.get()) << flag.key;
    flag.set(false);
    EXPECT_EQ(stored.GetInt(flag.key, -1), 0) << flag.key;
    EXPECT_FALSE(flag.get()) << flag.key;
    // A flag is true for exactly the integer 1, not for every nonzero number, and the text "1"
    // does not count either.
    stored.SetInt(flag.key, 2);
    EXPECT_FALSE(flag.get()) << flag.key;
    stored.SetString(flag.key, "1");
    EXPECT_FALSE(flag.get()) << flag.key;
  }
}

TEST_F(DataManagerTest, EveryKeySurvivesARestart) {
  // The process id keeps test processes running at the same time out of each other's folder, and
  // the removal clears what an earlier run with the same id may have left.
  const auto folder = std::filesystem::temp_directory_path() / ("data_manager_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  settings::OpenShared(folder);
  DataManager::SetIsPlayed(true);
  DataManager::SetCurrentLevel(7);
  DataManager::SetIsNoAds(true);
  DataManager::SetThemeID(true);
  DataManager::SetTotalDaysPlayed(12);
  DataManager::SetLastTimePlayed("2026-12-30 10:05:00");
  DataManager::SetTotalCoinsSpent(-3);
  // The largest 32-bit signed value, and the negative one before it, must come back without
  // wrapping or clamping.
  DataManager::SetTotalCoinsEarned(2147483647);
  DataManager::SetIsShowedGDPRPopup(true);
  DataManager::SetIsReviewInappPopup(true);
  DataManager::SetTimesWatchInter(4);
  DataManager::SetTimesWatchReward(5);

  // Opening the folder again plays the restart. No save is called in between, so the values have
  // to reach the disk through the setters or the reopening.
  settings::OpenShared(folder);
  EXPECT_TRUE(DataManager::IsPlayed());
  EXPECT_EQ(DataManager::CurrentLevel(), 7);
  EXPECT_TRUE(DataManager::IsNoAds());
  EXPECT_TRUE(DataManager::ThemeID());
  EXPECT_EQ(DataManager::TotalDaysPlayed(), 12);
  EXPECT_EQ(DataManager::LastTimePlayed(), "2026-12-30 10:05:00");
  EXPECT_EQ(DataManager::TotalCoinsSpent(), -3);
  EXPECT_EQ(DataManager::TotalCoinsEarned(), 2147483647);
  EXPECT_TRUE(DataManager::IsShowedGDPRPopup());
  EXPECT_TRUE(DataManager::IsReviewInappPopup());
  EXPECT_EQ(DataManager::TimesWatchInter(), 4);
  EXPECT_EQ(DataManager::TimesWatchReward(), 5);
  // Moves the shared settings off the folder before it is deleted.
  settings::OpenShared({});
  std::filesystem::remove_all(folder);
}

TEST_F(DataManagerTest, BuyingOffAdsHidesTheBannerEachTimeAndOnlyThen) {
  int hidden = 0;
  DataManager::HideBanner().Subscribe([&] { ++hidden; });
  DataManager::SetIsNoAds(false);
  EXPECT_EQ(hidden, 0);
  DataManager::SetIsNoAds(true);
  // Setting the flag again sends the notice again although the value is unchanged, hence 2 below.
  DataManager::SetIsNoAds(true);
  EXPECT_EQ(hidden, 2);
  EXPECT_TRUE(DataManager::IsNoAds());
}

}  // namespace
