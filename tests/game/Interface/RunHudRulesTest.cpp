/*
 * Checks the HUD's plain rules by value, with no scene, manager or fixture: how counts and times
 * are written, when experience raises a level, and in which seconds a boss warning shows. The
 * tests share no state, and each bar is a fresh local one.
 */
#include <gtest/gtest.h>

#include <string>

#include "Gameplay/Scripts/Interface/Hud/BossWarningWindow.h"
#include "Gameplay/Scripts/Interface/Hud/ExperienceBar.h"
#include "Gameplay/Scripts/Interface/Hud/RunTexts.h"

namespace {

TEST(RunHudRulesTest, Texts) {
  const struct {
    int seconds;
    std::string clock;
  } clocks[] = {{0, "0:00"}, {9, "0:09"}, {61, "1:01"}, {354, "5:54"}, {600, "10:00"}};
  // Minutes are not padded and seconds take two digits: 354 is 5 * 60 + 54, so "5:54".
  for (const auto& c : clocks) EXPECT_EQ(RunTexts::Clock(c.seconds), c.clock);
  EXPECT_EQ(RunTexts::ChapterTitle(0), "Chapter 1");
  EXPECT_EQ(RunTexts::WinKills(87), "<sprite=0>87");
  EXPECT_EQ(RunTexts::WinCoins(440), "<sprite=0 >440");
}

TEST(RunHudRulesTest, OneLevelPerOrbAndTheNeedsGrowInThreeSteps) {
  ExperienceBar bar;
  EXPECT_FALSE(bar.Add(4.0f));
  EXPECT_TRUE(bar.Add(1.0f));
  EXPECT_EQ(bar.level, 2);
  EXPECT_EQ(bar.maxExp, 15);
  EXPECT_FLOAT_EQ(bar.exp, 0.0f);

  // An orb worth more than two levels raises one; the surplus waits, the bar shows above full.
  EXPECT_TRUE(bar.Add(45.0f));
  EXPECT_EQ(bar.level, 3);
  EXPECT_FLOAT_EQ(bar.exp, 30.0f);
  EXPECT_GT(bar.Fill(), 1.0f);
  EXPECT_TRUE(bar.Add(0.0f));
  EXPECT_EQ(bar.level, 4);

  const struct {
    int level;
    int need;
  } needs[] = {{19, 185}, {20, 195}, {21, 265}, {40, 512}, {41, 645}};
  for (const auto& n : needs) {
    ExperienceBar at;
    // Starting one level below with a need of 1 shows that the new need comes from the level
    // alone. It grows by 10 a level up to 20, by 13 from 21 to 40 (265 + 19 * 13 = 512), and jumps
    // at 21 and 41.
    at.level = n.level - 1;
    at.maxExp = 1;
    ASSERT_TRUE(at.Add(1.0f));
    EXPECT_EQ(at.maxExp, n.need) << "level " << n.level;
  }
}

TEST(RunHudRulesTest, BossWarningWindows) {
  const struct {
    int time;
    bool blink;
    bool sign;
  } cases[] = {{353, false, false}, {354, true, false}, {356, true, false}, {357, false, true}, {358, false, true},
               {359, false, false}, {594, false, false}, {595, true, false}, {596, true, false}, {597, false, true},
               {598, false, true},  {599, false, false}};
  // Blinking and the sign follow each other without overlap, and both are off again by 359 and
  // 599, a second before the full minute.
  for (const auto& c : cases) {
    EXPECT_EQ(BossWarningWindow::IsBlinkTime(c.time), c.blink) << c.time;
    EXPECT_EQ(BossWarningWindow::IsSignTime(c.time), c.sign) << c.time;
  }
}

}  // namespace
