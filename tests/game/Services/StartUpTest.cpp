// The services as the game starts them: in order before the first scene, then a run's
// analytics as they reach the service, advertisements included.
#include "Framework/Scripts/Common/ApplicationStart.h"

#include <algorithm>

#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Services/AdsManager.h"
#include "Framework/Scripts/Services/Analytics.h"
#include "ServicesFixture.h"

namespace servicestest {
namespace {

// Works on the text of the logged lines: Events pulls the event names out of the JSON in the order
// they were logged, so a test can compare a whole run with one list.
class StartUpTest : public ServicesTest {
 protected:
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const std::string& line : analytics->Lines()) {
      // Lines without an event field are skipped. The searched text is 9 characters long, so in
      // {"event":"watch_video",...} it is found at 1, the name starts at 10, the closing quote is
      // at 21, and 11 characters are taken.
      const std::size_t at = line.find(R"("event":")");
      if (at == std::string::npos) continue;
      const std::size_t start = at + 9;
      events.push_back(line.substr(start, line.find('"', start) - start));
    }
    return events;
  }
};

TEST_F(StartUpTest, ARunsEventsReachAnalyticsInOrderWithItsVideoAndOnlyTheInterstitialsTheCapAllows) {
  DataManager::SetIsPlayed(true);
  ApplicationStart::OnStartBeforeSceneLoad();
  // The size check keeps the subtraction from wrapping below zero; with fewer than four entries
  // the comparison is against an empty text and fails cleanly.
  EXPECT_EQ(logs.Entries().size() >= 4 ? logs.Entries()[logs.Entries().size() - 4].text : "",
            "Service UMPAdmob registered");
  // Logged before the check that Firebase has finished initialising, yet it must still be the
  // first event in the list below.
  Analytics::LogLevelStart(0, "normal");
  Seconds(2.0f);
  ASSERT_TRUE(Singleton<AdsManager>::Instance().Initialised()) << "consent given, advertising started";
  ASSERT_TRUE(FirebaseService::InitCompleted);

  std::optional<ShowResult> revived;
  Singleton<AdsManager>::Instance().ShowRewardedVideo("Revive", [&](ShowResult r) { revived = r; });
  Seconds(5.0f);
  // The optional stays empty if the callback never runs, so this fails for a missing answer as
  // well as for a wrong one.
  EXPECT_EQ(revived, ShowResult::Finished);
  Singleton<AdsManager>::Instance().ShowInterstitial("Restart");
  Seconds(2.0f);
  // These 15 seconds separate the refused request at Restart from the accepted one at ReturnHome.
  now += std::chrono::seconds(15);
  Singleton<AdsManager>::Instance().ShowInterstitial("ReturnHome");
  Seconds(2.0f);
  Analytics::LogLevelLose(0, 42.0, "normal");

  // The refused interstitial must leave no trace: watch_video appears twice, once for the rewarded
  // video and once for the interstitial that was shown.
  EXPECT_EQ(Events(), (std::vector<std::string>{"level_start", "watch_video", "monetize_show_video_reward",
                                                "rewarded_video_show", "ad_impression_ironsource", "watch_video",
                                                "monetize_show_interstitial_normal", "interstitial_show",
                                                "ad_impression_ironsource", "level_lose"}));
  EXPECT_EQ(mediation->interstitialShows, 1) << "the first came too soon after the video";
  const auto& lines = analytics->Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), R"({"event":"watch_video","parameters":{"type":"reward","location":"Revive"}})"),
            lines.end());
}

}  // namespace
}  // namespace servicestest
