/*
 * Pins a fresh player's starting stats and shows that percent raises add shares of the starting
 * value, so two raises of 10 make damage 1.2 rather than a compounded 1.21.
 */
#include "Gameplay/Scripts/Components/PlayerProperties.h"

#include <gtest/gtest.h>

TEST(PlayerPropertiesTest, StartsNeutralAndRaisesEachStatByPercent) {
  PlayerProperties player;
  EXPECT_FLOAT_EQ(player.damage, 1.0f);
  EXPECT_FLOAT_EQ(player.magnet, 2.0f);
  EXPECT_FLOAT_EQ(player.xpGain, 1.0f);
  EXPECT_FALSE(player.isInit);

  player.IncreaseDamage(10.0f);
  player.IncreaseDamage(10.0f);
  player.IncreaseMagnet(25.0f);  // a percent of the starting radius of 2
  player.IncreaseXpGain(50.0f);
  EXPECT_FLOAT_EQ(player.damage, 1.2f);
  EXPECT_FLOAT_EQ(player.magnet, 2.5f);
  EXPECT_FLOAT_EQ(player.xpGain, 1.5f);
}
