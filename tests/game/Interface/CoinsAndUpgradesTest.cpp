/*
 * Checks the coin balance, the upgrade bonuses and their labels against real settings files. The
 * fixture opens the shared settings on a folder, the game code reads and writes through them, and
 * a second Settings object on the same folder reads back what has reached the disk. That second
 * reader is what separates a stored value from one held in memory. The label test at the end works
 * on plain numbers and needs no folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "Framework/Scripts/Common/GlobalTimeScript.h"
#include "Framework/Scripts/Services/Analytics.h"
#include "Gameplay/Scripts/Interface/Home/UpgradeType.h"
#include "Gameplay/Scripts/Interface/Manager/GameDataManager.h"
#include "engine/services/OutsideServices.h"
#include "engine/settings/SharedSettings.h"

namespace {

class CoinsAndUpgradesTest : public testing::Test {
 protected:
  // Tests run side by side as separate processes, so each has a folder of its own.
  CoinsAndUpgradesTest()
      : folder(std::filesystem::path(testing::TempDir()) /
               ("coins_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    // Files left by a run that was cut short would otherwise be read as the starting balance.
    std::filesystem::remove_all(folder);
    settings::OpenShared(folder);
  }
  ~CoinsAndUpgradesTest() override {
    settings::OpenShared({});  // lets go of the folder before it is removed
    std::filesystem::remove_all(folder);
  }

  // What a program started after a kill would read.
  int StoredAfterRestart(std::string_view key) const { return settings::Settings(folder).GetInt(key, -1); }

  std::filesystem::path folder;
};

// The balance goes 0, 220, 20, 0, and the refused 221 leaves it at 220 in the file too. The
// reader's fallback is -1, so a key that was not written cannot pass for a stored 0.
TEST_F(CoinsAndUpgradesTest, EarningAndSpendingAreOnTheDiskAtOnce) {
  EXPECT_EQ(GameDataManager::GetCoin(), 0);
  GameDataManager::EarnCoin(220);
  EXPECT_EQ(StoredAfterRestart("Coin"), 220);
  EXPECT_FALSE(GameDataManager::SpendCoin(221));
  EXPECT_EQ(StoredAfterRestart("Coin"), 220);
  EXPECT_TRUE(GameDataManager::SpendCoin(200));
  EXPECT_EQ(StoredAfterRestart("Coin"), 20);
  EXPECT_TRUE(GameDataManager::SpendCoin(20));
  EXPECT_EQ(GameDataManager::GetCoin(), 0) << "spending exactly the balance leaves 0, never less";
  Upgrades::Apply(UpgradeType::Atk);
  EXPECT_EQ(StoredAfterRestart("BonusAtk"), 10);
}

// The price and the raised bonus go into one file replacement, so a program killed in between
// cannot leave coins spent without the bonus they paid for.
TEST_F(CoinsAndUpgradesTest, APurchaseIsOneWriteOfTheCoinsAndTheBonusTheyBuy) {
  GameDataManager::EarnCoin(250);
  int replaces = 0;
  // The hook is set after EarnCoin, so that earlier write is not counted.
  settings::Shared().SetBeforeReplaceHook([&] { ++replaces; });
  EXPECT_TRUE(GameDataManager::SpendCoin(Upgrades::PRICE, Upgrades::Raised(UpgradeType::Hp)));
  EXPECT_EQ(replaces, 1);
  EXPECT_EQ(StoredAfterRestart("Coin"), 50);
  EXPECT_EQ(StoredAfterRestart("BonusHp"), 100);
  // The 50 coins left do not cover the price of 200, so the purchase is refused before anything is
  // written and the replacement count stays at 1.
  EXPECT_FALSE(GameDataManager::SpendCoin(Upgrades::PRICE, Upgrades::Raised(UpgradeType::Hp)));
  EXPECT_EQ(replaces, 1);
  EXPECT_EQ(StoredAfterRestart("BonusHp"), 100) << "nothing paid, nothing raised";
}

TEST_F(CoinsAndUpgradesTest, StoredCountsAtTheTopStayThereInsteadOfWrapping) {
  constexpr int TOP = std::numeric_limits<int>::max();
  const struct {
    const char* key;
    std::function<void()> raise;
    int after;
  } cases[] = {
      {"Coin", [] { GameDataManager::EarnCoin(200); }, TOP},
      {"BonusHp", [] { Upgrades::Apply(UpgradeType::Hp); }, TOP},
      {"BonusAtk", [] { Upgrades::Apply(UpgradeType::Atk); }, TOP},
      {"BonusCoin", [] { Upgrades::Apply(UpgradeType::Coin); }, TOP},
      {"TOTAL_DAYS_PLAYING", [] { GlobalTimeScript::CounMoreDaysPlayed(); }, TOP},
      // Past five shows the count starts again: the top, then 0, then the second show's 1.
      {"TIMES_WATCH_INTER", [] { Analytics::LogMonetize(Analytics::log_show_interstitial_normal, "Restart"); }, 1},
      {"TIMES_WATCH_REWARD", [] { Analytics::LogMonetize(Analytics::log_show_video_reward, "Revive"); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Starting one below the top, the first raise reaches or would pass the limit and the second
    // starts from there. For coins that means adding 200 with room for 1, which must give the top
    // and not a negative number.
    settings::Shared().SetInt(c.key, TOP - 1);
    c.raise();
    c.raise();
    EXPECT_EQ(StoredAfterRestart(c.key), c.after);
  }
}

TEST_F(CoinsAndUpgradesTest, LabelsFollowTheStoredBonuses) {
  struct Case {
    UpgradeType type;
    int upgrades;
    std::string level;
    std::string bonus;
  };
  const Case cases[] = {
      {UpgradeType::Hp, 0, "Hp Lv1", "+0"},        {UpgradeType::Atk, 0, "Atk Lv1", "+0%"},
      {UpgradeType::Coin, 0, "Coin Lv1", "+0%"},   {UpgradeType::Hp, 2, "Hp Lv3", "+200"},
      {UpgradeType::Atk, 3, "Atk Lv4", "+30%"},    {UpgradeType::Coin, 11, "Coin Lv12", "+110%"},
  };
  for (const Case& c : cases) {
    // Bonuses add up in the shared settings, so each row starts from an empty store to make its
    // count of upgrades exact.
    settings::Shared().DeleteAll();
    for (int i = 0; i < c.upgrades; ++i) Upgrades::Apply(c.type);
    // The level is worked out from the stored bonus: Hp rises by 100 a step, so two upgrades give
    // 200 and Lv3, while Atk and Coin rise by 10, so 30 gives Lv4.
    const int value = Upgrades::Value(c.type);
    EXPECT_EQ(Upgrades::LevelText(c.type, value), c.level);
    EXPECT_EQ(Upgrades::BonusText(c.type, value), c.bonus);
  }
  // Nothing is cleared after the last row, so its eleven Coin upgrades of 10 are still stored.
  EXPECT_EQ(settings::Shared().GetInt("BonusCoin", 0), 110);
}

TEST(UpgradeLabelsTest, PriceAndProgress) {
  // The argument is the player's coins, not a price: below 200 the label switches to the other
  // markup, and from 200 up it shows the fixed price, even with 5000 coins.
  EXPECT_EQ(Upgrades::PriceText(0), "<size=65><sprite=1>");
  EXPECT_EQ(Upgrades::PriceText(199), "<size=65><sprite=1>");
  EXPECT_EQ(Upgrades::PriceText(200), "200 <sprite=0>");
  EXPECT_EQ(Upgrades::PriceText(5000), "200 <sprite=0>");
  const struct {
    int playTime;
    std::string text;
    float fill;
  } progress[] = {{0, "0%", 0.0f}, {125, "20%", 125.0f / 600.0f}, {300, "50%", 0.5f}, {599, "99%", 599.0f / 600.0f}};
  // Progress is measured against 600. The text cuts the percentage, so 125 is 20.83 and reads 20%,
  // and 599 reads 99% and not 100%; the fill keeps the exact fraction.
  for (const auto& p : progress) {
    EXPECT_EQ(Upgrades::ProgressText(p.playTime), p.text);
    EXPECT_FLOAT_EQ(Upgrades::ProgressFill(p.playTime), p.fill);
  }
}

}  // namespace
