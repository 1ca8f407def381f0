/*
 * Checks damage numbers at two levels: the popup container alone, advanced by hand, and the
 * manager inside a headless frame loop. The first test reads a popup's position and style as its
 * age grows; the second compares the items drawn per frame with a frame that had no numbers. Time
 * scale is set to zero in the second, so the numbers can expire only on unscaled time.
 */
#include "Gameplay/Scripts/Interface/Manager/DamageTextManager.h"

#include <gtest/gtest.h>

#include "FeedbackRun.h"
#include "Gameplay/Scripts/Interface/Other/DamageNumberPopups.h"
#include "engine/core/Time.h"

namespace {

TEST(DamageNumberPopupsTest, ANumberRisesThenFadesAndIsGoneAfterItsLifetime) {
  DamageNumberPopups popups;
  const DamageNumber look;
  popups.Spawn(look, float3(2.0f, 3.0f, 0.0f), 42.0f);
  ASSERT_EQ(popups.Live().size(), 1u);
  EXPECT_EQ(popups.Live()[0].text, "42");
  EXPECT_EQ(popups.Live()[0].DrawnPosition(), float3(2.0f, 3.0f, 0.0f));

  float lastHeight = 3.0f;
  float lastAlpha = 1.0f;
  // Seven steps bring the age to 7/8 of the lifetime, with the number still live; the eighth,
  // after the loop, completes it.
  const float step = look.lifetime / 8.0f;
  for (int i = 1; i < 8; ++i) {
    popups.Advance(step);
    ASSERT_EQ(popups.Live().size(), 1u) << "still shown at step " << i;
    const DamageNumberPopups::Popup& popup = popups.Live()[0];
    const render::TextStyle style = popup.DrawnStyle();
    EXPECT_GT(popup.DrawnPosition().y, lastHeight);
    EXPECT_EQ(popup.DrawnPosition().x, 2.0f);
    EXPECT_LE(style.color.a, lastAlpha);
    EXPECT_EQ(style.outlineColor.a, style.color.a) << "the outline fades with the number";
    if (i <= 4) {
      EXPECT_EQ(style.color.a, 1.0f) << "opaque for the first half";
    }
    lastHeight = popup.DrawnPosition().y;
    lastAlpha = style.color.a;
  }
  // At 7/8 of the lifetime a straight fade over the second half would leave an alpha of 0.25.
  EXPECT_LT(lastAlpha, 0.3f);
  EXPECT_LE(lastHeight, 3.0f + look.riseDistance);
  popups.Advance(step);
  EXPECT_TRUE(popups.Live().empty());
}

TEST(DamageTextManagerTest, SpawnedNumbersAreDrawnEachFrameOnRealTimeUntilTheyExpire) {
  FeedbackRun run;
  EXPECT_EQ(DamageTextManager::instance.Get(), run.texts);
  run.app.RunFrame();
  // The baseline is taken before the first spawn, so a higher item count later means a number was
  // drawn.
  const std::int64_t emptyFrame = run.drawing.LastFrame().items;

  run.texts->Spawn(float3(0.0f), 25);
  core::Time::SetTimeScale(0.0f);  // numbers still run out while the game is paused
  int framesShown = 0;
  // The bound of 120 frames ends the loop even if a number never expires; the check after it then
  // fails.
  for (int frame = 0; frame < 120 && !run.texts->Popups().Live().empty(); ++frame) {
    run.app.RunFrame();
    if (run.drawing.LastFrame().items > emptyFrame) ++framesShown;
  }
  EXPECT_TRUE(run.texts->Popups().Live().empty());
  EXPECT_GE(framesShown, 46);  // 0.8 s at the headless 60 frames per second
  EXPECT_LE(framesShown, 48);
  run.app.RunFrame();
  EXPECT_EQ(run.drawing.LastFrame().items, emptyFrame);
}

}  // namespace
