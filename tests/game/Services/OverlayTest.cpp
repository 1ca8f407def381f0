// The drawn advertisement and consent screens: how each ends, and what they look like in a
// window (the picture is kept in the test folder, to be looked at).
#include "engine/services/AdOverlay.h"

#include <cstdlib>
#include <optional>

#include "engine/host/GameHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ConsentOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ServicesFixture.h"
#include "support/DisplayProcess.h"
#include "support/PngPixels.h"

namespace servicestest {
namespace {

using services::VideoEnd;

class OverlayTest : public ServicesTest {
 protected:
  // Finds a button by the text a player would read on it. Null means no such button is in the
  // scene, which the tests also use to show that one has not appeared yet.
  static ui::Button* ButtonSaying(const std::string& text) {
    for (ui::Button* button : scene::FindObjectsOfType<ui::Button>()) {
      ui::Text* label = button->GetGameObject().GetComponentInChildren<ui::Text>();
      if (label && label->text == text) return button;
    }
    return nullptr;
  }
  static bool Showing() { return scene::GameObject::Find("AdOverlay") != nullptr; }
};

TEST_F(OverlayTest, AVideoEndsWatchedOnItsOwnOrSkippedAtATouchAndRunsWhileTheGameIsPaused) {
  services::AdOverlay overlay;
  // Has to be set before the video is shown; two seconds keep the test short.
  overlay.videoSeconds = 2.0f;
  std::optional<VideoEnd> end;
  // Stops scaled game time, so the video can reach its end only by unscaled time.
  core::Time::SetTimeScale(0.0f);
  overlay.ShowRewardedVideo("Revive", [&](VideoEnd e) { end = e; });
  Seconds(1.0f);
  EXPECT_FALSE(end.has_value());
  // Together with the first second this makes 2.2, just past the video's length of 2.
  Seconds(1.2f);
  EXPECT_EQ(end, VideoEnd::WatchedToEnd);
  EXPECT_FALSE(Showing());

  // Emptied so that the first video's result cannot pass for the second's.
  end.reset();
  overlay.ShowRewardedVideo("RollSkill", [&](VideoEnd e) { end = e; });
  // Far short of two seconds, so it is the button and not the clock that ends this video.
  Frames(2);
  ui::Button* skip = ButtonSaying("Skip");
  ASSERT_NE(skip, nullptr);
  skip->onClick.Invoke();
  // Pressed again before another frame has run; the second press must leave the result as it is.
  skip->onClick.Invoke();
  EXPECT_EQ(end, VideoEnd::Skipped);
  Frames(2);
  EXPECT_FALSE(Showing());
}

TEST_F(OverlayTest, AnInterstitialCanBeClosedOnlyAfterAMomentAndTheConsentFormAnswersOnce) {
  services::AdOverlay overlay;
  int closed = 0;
  overlay.ShowInterstitial("Restart", [&] { ++closed; });
  Frames(2);
  EXPECT_EQ(ButtonSaying("Close"), nullptr) << "not at once";
  // Seconds rounds up to whole frames and adds one, so the wait ends past the limit and not
  // exactly on it.
  Seconds(services::AdOverlay::INTERSTITIAL_CLOSABLE_AFTER);
  ASSERT_NE(ButtonSaying("Close"), nullptr);
  ButtonSaying("Close")->onClick.Invoke();
  EXPECT_EQ(closed, 1);

  services::ConsentOverlay consentForm;
  // A list and not a single flag, so that a second answer would show.
  std::vector<bool> answers;
  consentForm.ShowConsentForm([&](bool agreed) { answers.push_back(agreed); });
  Frames(1);
  ui::Button* agree = ButtonSaying("Agree");
  ui::Button* decline = ButtonSaying("Not agree");
  ASSERT_TRUE(agree && decline);
  // The first press decides. The later agreement must not be added, which leaves one false in the
  // list.
  decline->onClick.Invoke();
  agree->onClick.Invoke();
  EXPECT_EQ(answers, std::vector<bool>{false});
}

// Set in the environment of the process this test starts, which is how the same program knows that
// it is the child.
constexpr const char* CHILD_FLAG = "HH_OVERLAY_WINDOW_CHILD";

// Parent and child each work out this path for themselves, so it must not depend on anything that
// differs between them.
std::string Shot() { return ::testing::TempDir() + "rewarded_video_overlay.png"; }

TEST(OverlayWindowTest, ARewardedVideoCoversTheGameWithItsBarAndSkipButton) {
  // The test runs twice. The parent finds no flag and starts its own program again with it; the
  // child draws the window, saves the picture and returns here, before the part that would start
  // yet another process.
  if (std::getenv(CHILD_FLAG) != nullptr) {
    support::PinGlDriver();
    host::HostConfig config;
    config.frames = 90;
    config.screenshot = Shot();
    host::GameHost gameHost(config, {HH_DATA_DIR, HH_FONT_FILE});
    // Static, so the scene's callback can use it without a capture and it outlives the host
    // declared above.
    static services::AdOverlay overlay;
    scene::SceneManager::Register(0, "Ads", [](scene::Scene&) {
      overlay.ShowRewardedVideo("Revive", [](VideoEnd) {});
      overlay.SetBannerVisible(true);
    });
    EXPECT_EQ(gameHost.Run(), 0);
    return;
  }
  const std::vector<std::string> command =
      support::WithDisplay({support::SelfPath(), "--gtest_filter=OverlayWindowTest.*"});
  if (command.empty()) GTEST_SKIP() << "no DISPLAY and no xvfb-run: cannot open a window";
  // A picture left by an earlier run could otherwise be taken for this one's.
  std::filesystem::remove(Shot());
  ASSERT_EQ(support::RunProcess(command, {std::string(CHILD_FLAG) + "=1"}), 0) << "the windowed child failed";
  const support::Surface png = support::LoadRgba(Shot());
  ASSERT_NE(png, nullptr);
  // Dark over the whole view, the bar's filled part in the accent colour.
  EXPECT_LT(support::PixelOf(*png, 20, 100)[0], 40);
  // Samples x 100, y 650 and looks at the red channel, which must be bright where the bar is
  // filled.
  EXPECT_GT(support::PixelOf(*png, 100, 480 + 170)[0], 200) << "the bar a fifth of the way along";
}

}  // namespace
}  // namespace servicestest
