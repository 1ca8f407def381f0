// The analytics facade and start-up: what each happening sends, and when.
#include "Framework/Scripts/Services/Analytics.h"

#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Common/RegisterMonoService.h"
#include "Framework/Scripts/Services/FirebaseService.h"
#include "ServicesFixture.h"

namespace servicestest {
namespace {

class AnalyticsTest : public ServicesTest {
 protected:
  void Ready() { UserLogServer::LogServer().InitComplete(true); }
  // Counts the lines that contain the fragment, not its occurrences: a line holding it twice still
  // counts once.
  std::size_t Count(const std::vector<std::string>& lines, const std::string& fragment) {
    std::size_t n = 0;
    for (const auto& line : lines) n += line.find(fragment) != std::string::npos;
    return n;
  }
};

TEST_F(AnalyticsTest, EveryFifthShowOfAKindSendsOneAttributionEventAndStartsOver) {
  Ready();
  DataManager::SetCurrentLevel(3);
  for (int i = 0; i < 4; ++i) Analytics::LogMonetize(Analytics::log_show_interstitial_normal, "Restart");
  // A show of the other kind after four interstitials. With a shared counter this would be the
  // fifth and would send the attribution event too early.
  Analytics::LogMonetize(Analytics::log_show_video_reward, "Revive");
  EXPECT_TRUE(attribution->Lines().empty());
  Analytics::LogMonetize(Analytics::log_show_interstitial_normal, "Restart");
  EXPECT_EQ(attribution->Lines(), std::vector<std::string>{R"({"event":"interstitial_show_5_times","values":{"level":"3"}})"});
  // The counter is back at zero after the fifth show, so the next event needs five more.
  EXPECT_EQ(DataManager::TimesWatchInter(), 0);
  EXPECT_EQ(DataManager::TimesWatchReward(), 1) << "the kinds count apart";
  EXPECT_EQ(analytics->Lines().back(), R"({"event":"interstitial_show","parameters":{"level":"3","placement":"Restart"}})");
  EXPECT_EQ(Count(analytics->Lines(), R"("event":"monetize_show_interstitial_normal","parameters":{"location":"Restart"})"), 5u);
  EXPECT_EQ(Count(analytics->Lines(), R"({"event":"rewarded_video_show","parameters":{"level":"3","placement":"Revive"}})"), 1u);
}

TEST_F(AnalyticsTest, GameEventsCarryTheirParametersInOrderWithTheirTypes) {
  Ready();
  Analytics::LogLevelStart(2, "normal");
  // The win rate is passed before the play time but sent as the last parameter. Numbers go out
  // unquoted and so keep their type, unlike the level in the show events above, which is sent as a
  // string.
  Analytics::LogLevelWin(2, 0.5, 61.25, "normal");
  Analytics::LogWatchAds("reward", "Revive");
  EXPECT_EQ(analytics->Lines(), (std::vector<std::string>{
                                    R"({"event":"level_start","parameters":{"level":2,"mode_play":"normal"}})",
                                    R"({"event":"level_win","parameters":{"level":2,"time_play":61.25,"mode_play":"normal","first_winrate":0.5}})",
                                    R"({"event":"watch_video","parameters":{"type":"reward","location":"Revive"}})",
                                }));
}

TEST_F(AnalyticsTest, AnImpressionReachesAnalyticsOnlyOnceReadyButAttributionAlways) {
  const services::ImpressionData data{"local", "rewarded_video", "local_rewarded_video", "Revive", "ZZ", "", 0.002};
  Analytics::LogAdRevenueIronSource_Firebase(data);
  Analytics::LogAdRevenueIronSource_AppsFlyer(data);
  // The log server being ready is not enough: this path waits for FirebaseService::InitCompleted.
  // The earlier impression is dropped, not queued, so after the flag is set only the new one
  // arrives.
  Ready();
  Frames(2);
  EXPECT_TRUE(analytics->Lines().empty());
  EXPECT_EQ(attribution->Lines().size(), 1u);
  FirebaseService::InitCompleted = true;
  Analytics::LogAdRevenueIronSource_Firebase(data);
  ASSERT_EQ(analytics->Lines().size(), 1u);
  // Only the beginning of the line is compared. The platform is sent as a fixed name, while the
  // "local" of the data goes out as the source.
  EXPECT_NE(analytics->Lines()[0].find(R"("ad_impression_ironsource","parameters":{"ad_platform":"iron_source","ad_source":"local")"),
            std::string::npos);
}

TEST_F(AnalyticsTest, StartUpWaitsForTheNetworkThenChecksOnceAndStartsEverything) {
  net::Reachability::Pin(net::NetworkReachability::NotReachable);
  const std::string file = TempFile("remote.json");
  std::ofstream(file) << R"({"cappingtimeinter": 25})";
  UseRemoteSource(file);
  // Logged while nothing has started yet. It must be kept and come out as the first line, ahead of
  // the user properties that start-up sets.
  Analytics::LogLevelStart(1, "normal");
  RegisterMonoService<FirebaseService>();
  // Start-up must not hang on game time: both the wait for the network and everything after it run
  // here at a time scale of zero.
  core::Time::SetTimeScale(0.0f);
  Seconds(5.0f);
  EXPECT_TRUE(analytics->Lines().empty()) << "no network: everything waits, paused or not";
  net::Reachability::Pin(net::NetworkReachability::ReachableViaLocalAreaNetwork);
  Seconds(1.5f);
  // The remote data arrives through work handed to the main thread, so the test waits for its log
  // line and not for a fixed number of frames.
  WaitForMainThreadWork([this] { return logs.Contains("Remote data loaded and ready"); });
  EXPECT_TRUE(logs.Contains("Firebase initialize : True"));
  EXPECT_TRUE(FirebaseService::InitCompleted);
  // Asserted, not expected, because the lines are read by index right below.
  ASSERT_GE(analytics->Lines().size(), 4u);
  EXPECT_EQ(analytics->Lines()[0], R"({"event":"level_start","parameters":{"level":1,"mode_play":"normal"}})");
  EXPECT_EQ(analytics->Lines()[1], R"({"userProperty":"install_version","value":"0.0.0"})");
  EXPECT_EQ(analytics->Lines()[2], R"({"userProperty":"days_playing","value":"1"})");
  EXPECT_EQ(analytics->Lines()[3], R"({"userProperty":"level_reach","value":"0"})");
  // 15 is the fallback given by the caller; 25 proves that the file was fetched and put to use.
  EXPECT_EQ(RemoteConfig::GetIntConfig("cappingtimeinter", 15), 25);
  EXPECT_TRUE(attribution->UninstallTokenIs(push->Token()));
  EXPECT_FALSE(logs.Contains(push->Token())) << "the push token is never logged";
}

TEST_F(AnalyticsTest, AFailedOrUnansweredCheckStartsNothing) {
  for (const auto& check : {services::Answering::Fail(), services::Answering::Never(), services::Answering::Twice(false)}) {
    StartAgain();
    analytics->check = check;
    // Leaves something waiting to be sent, so the empty list below shows that it is held back and
    // not that there was nothing to send.
    Analytics::SetLevelReach();
    RegisterMonoService<FirebaseService>();
    Seconds(4.0f);
    EXPECT_FALSE(FirebaseService::InitCompleted);
    EXPECT_TRUE(analytics->Lines().empty());
    EXPECT_FALSE(logs.Contains("Fetching data..."));
    EXPECT_FALSE(attribution->HasUninstallToken());
    // An answered check logs its result, so the two failing kinds print False. With Never() the
    // number of answers is zero, and the line must be absent.
    EXPECT_EQ(logs.Contains("Firebase initialize : False"), check.times > 0);
  }
}

}  // namespace
}  // namespace servicestest
