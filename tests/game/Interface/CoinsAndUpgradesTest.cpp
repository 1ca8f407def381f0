#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Gameplay/Scripts/Interface/Home/UpgradeType.h"
#include "Gameplay/Scripts/Interface/Manager/GameDataManager.h"
#include "engine/settings/SharedSettings.h"

namespace {

class CoinsAndUpgradesTest : public testing::Test {
 protected:
  // Tests run side by side as separate processes, so each has a folder of its own.
  CoinsAndUpgradesTest()
      : folder(std::filesystem::path(testing::TempDir()) /
               ("coins_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    std::filesystem::remove_all(folder);
    settings::OpenShared(folder);
  }
  ~CoinsAndUpgradesTest() override {
    settings::OpenShared({});
    std::filesystem::remove_all(folder);
  }

  // What a program started after a kill would read.
  int StoredAfterRestart(std::string_view key) const { return settings::Settings(folder).GetInt(key, -1); }

  std::filesystem::path folder;
};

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
    settings::Shared().DeleteAll();
    for (int i = 0; i < c.upgrades; ++i) Upgrades::Apply(c.type);
    const int value = Upgrades::Value(c.type);
    EXPECT_EQ(Upgrades::LevelText(c.type, value), c.level);
    EXPECT_EQ(Upgrades::BonusText(c.type, value), c.bonus);
  }
  EXPECT_EQ(settings::Shared().GetInt("BonusCoin", 0), 110);
}

TEST(UpgradeLabelsTest, PriceAndProgress) {
  EXPECT_EQ(Upgrades::PriceText(0), "<size=65><sprite=1>");
  EXPECT_EQ(Upgrades::PriceText(199), "<size=65><sprite=1>");
  EXPECT_EQ(Upgrades::PriceText(200), "200 <sprite=0>");
  EXPECT_EQ(Upgrades::PriceText(5000), "200 <sprite=0>");
  const struct {
    int playTime;
    std::string text;
    float fill;
  } progress[] = {{0, "0%", 0.0f}, {125, "20%", 125.0f / 600.0f}, {300, "50%", 0.5f}, {599, "99%", 599.0f / 600.0f}};
  for (const auto& p : progress) {
    EXPECT_EQ(Upgrades::ProgressText(p.playTime), p.text);
    EXPECT_FLOAT_EQ(Upgrades::ProgressFill(p.playTime), p.fill);
  }
}

}  // namespace
