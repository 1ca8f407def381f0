// The advertisement manager over the local mediation stand-in: each answer of the service,
// and each of its faults, as the game hears it.
#include "Framework/Scripts/Services/AdsManager.h"

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "Framework/CommonFeatures/ConfirmBox.h"
#include "Framework/CommonFeatures/WaittingBox.h"
#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Services/RewardButton.h"
#include "ServicesFixture.h"

namespace servicestest {
namespace {

using services::Answering;
using services::VideoEnd;

class AdsManagerTest : public ServicesTest {
 protected:
  std::vector<ShowResult> heard;
  // The handler captures the fixture and appends to `heard`, so repeated answers show up as extra
  // entries rather than overwriting one another. Tests that ask more than once clear the list or
  // expect the sum.
  RewardedHandler Listener() {
    return [this](ShowResult r) { heard.push_back(r); };
  }
};

// Being closed early and never being answered both leave the listener unheard, while a failed show
// is reported as Failed. A service that answers twice must still give the listener one result.
TEST_F(AdsManagerTest, ARewardedVideoAnswersAsItEnded) {
  const struct {
    const char* name;
    Answering show;
    VideoEnd end;
    std::vector<ShowResult> expected;
  } cases[] = {
      {"watched to the end", Answering::Succeed(), VideoEnd::WatchedToEnd, {ShowResult::Finished}},
      {"closed without the reward", Answering::Succeed(), VideoEnd::Skipped, {}},
      {"showing fails", Answering::Fail(), VideoEnd::WatchedToEnd, {ShowResult::Failed}},
      {"the service never answers", Answering::Never(), VideoEnd::WatchedToEnd, {}},
      {"the service answers twice", Answering::Twice(), VideoEnd::WatchedToEnd, {ShowResult::Finished}},
      {"slow to start", Answering::Slow(2.0f), VideoEnd::WatchedToEnd, {ShowResult::Finished}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain();
    heard.clear();
    AdsManager& ads = InitialisedManager();
    ASSERT_TRUE(ads.IsRewardedVideoReady());
    mediation->show = c.show;
    presenter->videoEnd = c.end;
    ads.ShowRewardedVideo("Revive", Listener());
    EXPECT_TRUE(heard.empty()) << "no answer inside the call";
    Seconds(0.5f);
    // Whether the video should be on the screen half a second after the request: the service must
    // answer, answer with success, and do so without delay. The slow row, with its two seconds, is
    // therefore not yet showing here, though it still finishes later.
    const bool opened = c.show.succeeds && c.show.times > 0 && c.show.delaySeconds == 0.0f;
    EXPECT_EQ(ads.IsRewardedVideoShowing(), opened) << "on the screen from its opening";
    // Long enough for the slowest row, two seconds of delay and then the whole video, so that a
    // missing answer really is missing and not merely late.
    Seconds(8.0f);
    EXPECT_EQ(heard, c.expected);
    EXPECT_FALSE(ads.IsRewardedVideoShowing()) << "and off it once closed";
  }
}

// Two kinds of refusal that a caller must tell apart: before initialisation the listener hears
// Failed inside the call, while with ads switched off it hears nothing at all, so no caller may
// wait for an answer there.
TEST_F(AdsManagerTest, WithNothingToShowTheRequestFailsAtOnceAndWithAdsSwitchedOffItIsDropped) {
  AdsManager& uninitialised = Singleton<AdsManager>::Instance();
  uninitialised.ShowRewardedVideo("RollSkill", Listener());
  EXPECT_EQ(heard, std::vector<ShowResult>{ShowResult::Failed}) << "before the service starts, within the call";
  // The failing path must also accept a request without a listener.
  uninitialised.ShowRewardedVideo("RollSkill", nullptr);

  DeliverRemote(R"({"isturnonads": false})");
  heard.clear();
  AdsManager& ads = InitialisedManager();
  ads.ShowRewardedVideo("RollSkill", Listener());
  Seconds(8.0f);
  EXPECT_TRUE(heard.empty());
  // The request is stopped in the manager and never reaches the mediation service.
  EXPECT_EQ(mediation->rewardedShows, 0);
}

bool WaitingBoxOpen() { return scene::FindObjectOfType<WaittingBox>() != nullptr; }
// Closed boxes wait in their pool for the next request.
int WaitingBoxesPooled() {
  // The pool is keyed by the loaded prefab, so the path has to be built from the box's folder and
  // type name exactly as the box's own loading does it, or the count would belong to another pool.
  return SimplePool::GetStackCount(scene::Resources::Load(BaseBox<WaittingBox>::FOLDER + core::TypeName<WaittingBox>()).Get());
}

TEST_F(AdsManagerTest, EveryRewardedRequestOpensTheWaitingBoxAndClosesItBeforeReturning) {
  const struct {
    const char* name;
    bool started;
    const char* remote;
    // One entry per answer, telling whether the box was open at that moment. Two requests are
    // made, so a row that is answered has two entries and a dropped one has none.
    std::vector<bool> openWhenAnswered;
  } cases[] = {
      {"before the service starts: failed within the call, before the box closes", false, "{}", {true, true}},
      {"with ads switched off: no answer", true, R"({"isturnonads": false})", {}},
      {"with a video to show: its answer comes once the box is gone", true, "{}", {false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain();
    DeliverRemote(c.remote);
    AdsManager& ads = c.started ? InitialisedManager() : Singleton<AdsManager>::Instance();
    std::vector<bool> openWhenAnswered;
    // The second request shows the reuse: if it made a box of its own, the pool would hold two
    // after closing instead of one.
    for (int request = 0; request < 2; ++request) {
      ads.ShowRewardedVideo("RollSkill", [&](ShowResult) { openWhenAnswered.push_back(WaitingBoxOpen()); });
      EXPECT_FALSE(WaitingBoxOpen());
      EXPECT_EQ(WaitingBoxesPooled(), 1) << "opened, closed, and the one box used again";
      // Lets the video end before the next request, and before the local list that the callback
      // captures by reference goes out of scope.
      Seconds(4.0f);
    }
    EXPECT_EQ(openWhenAnswered, c.openWhenAnswered);
  }
}

TEST_F(AdsManagerTest, TheRewardButtonAsksFirstThenShowsItsVideo) {
  // With the log server ready, the click's event can be read from the recorded lines straight
  // away, before any frame has run.
  UserLogServer::LogServer().InitComplete(true);
  AdsManager& ads = InitialisedManager();
  scene::GameObject& home = scene::GameObject::Create("Home");
  RewardButton& button = home.AddComponent<RewardButton>();
  button.SetAction();
  auto* box = scene::FindObjectOfType<ConfirmBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->_titleMessage->text, "Get Reward");
  EXPECT_EQ(box->_messageText->text, "Get rewards immediately ?");
  EXPECT_TRUE(box->adsIcon->GetGameObject().ActiveSelf());
  box->OnClickNoButton();
  EXPECT_EQ(mediation->rewardedShows, 0) << "no: nothing asked";

  button.SetAction();
  // The box is looked up again rather than reusing `box`, which belonged to the question already
  // answered with no.
  scene::FindObjectOfType<ConfirmBox>()->OnClickYesButton();
  ASSERT_FALSE(analytics->Lines().empty());
  EXPECT_EQ(analytics->Lines().front(), R"({"event":"watch_video","parameters":{"type":"reward","location":"GetRewardMainhome"}})");
  Seconds(4.0f);
  EXPECT_EQ(mediation->rewardedShows, 1);
  EXPECT_TRUE(ads.IsRewardedVideoReady()) << "the video ended and the next one loaded";
}

TEST_F(AdsManagerTest, AnAnswerNeverReachesAGoneOwnerNorALaterFailureAnAnsweredOne) {
  AdsManager& ads = InitialisedManager();
  scene::GameObject& panel = scene::GameObject::Create("RevivePanel");
  auto& owner = panel.AddComponent<scenetest::Recorder>(log, "panel");
  // The handler is tied to an owner. Once that component is destroyed the answer is dropped, which
  // protects callbacks that would touch a closed panel.
  ads.ShowRewardedVideo("Revive", {owner, [this](ShowResult r) { heard.push_back(r); }});
  scene::Destroy(panel);
  Seconds(5.0f);
  EXPECT_TRUE(heard.empty()) << "the panel closed before the reward";

  ads.ShowRewardedVideo("Revive", Listener());
  Seconds(5.0f);
  ASSERT_EQ(heard, std::vector<ShowResult>{ShowResult::Finished});
  // A load failure fails a request that is still waiting. Here the request was already answered,
  // so the same event must find nobody to tell.
  mediation->events.rewardedLoadFailed.Invoke({509, "No ads to show"});
  EXPECT_EQ(heard, std::vector<ShowResult>{ShowResult::Finished}) << "a later load failure is not a second answer";
}

TEST_F(AdsManagerTest, ARewardedLoadFailureFailsTheWaitingRequest) {
  AdsManager& ads = InitialisedManager();
  // Keeps the request open for as long as the test needs, so the load failure below is the only
  // thing that can answer it.
  mediation->show = Answering::Never();
  ads.ShowRewardedVideo("Upgrade", Listener());
  Frames(3);
  mediation->events.rewardedLoadFailed.Invoke({509, "No ads to show"});
  EXPECT_EQ(heard, std::vector<ShowResult>{ShowResult::Failed});
}

TEST_F(AdsManagerTest, LoadFailuresAnsweredAtOnceAreRetriedAfterTheirDelays) {
  // The service answers in the very next frame, before anything else can happen.
  mediation->load = Answering::Fail();
  DataManager::SetIsPlayed(true);
  InitialisedManager();
  EXPECT_EQ(mediation->interstitialLoads, 1);
  EXPECT_EQ(mediation->bannerLoads, 1);
  // Set only after the first loads have failed, so that the retries succeed and the counts come to
  // rest at two.
  mediation->load = Answering::Succeed();
  Seconds(1.2f);
  EXPECT_EQ(mediation->bannerLoads, 2) << "the banner tries again after a second";
  // 1.2 + 4 = 5.2 seconds since the failures, just past the interstitial's delay of five.
  Seconds(4.0f);
  EXPECT_EQ(mediation->interstitialLoads, 2) << "the interstitial after five";
  Seconds(10.0f);
  EXPECT_EQ(mediation->interstitialLoads, 2) << "a ready interstitial loads no more";
  EXPECT_TRUE(Singleton<AdsManager>::Instance().IsInterstitialLoaded());
}

TEST_F(AdsManagerTest, AReloadWaitsWhileTheGameIsPaused) {
  mediation->load = Answering::Fail();
  InitialisedManager();
  mediation->load = Answering::Succeed();
  core::Time::SetTimeScale(0.0f);
  // Twice the retry delay goes by with the time scale at zero, and still nothing is loaded: the
  // wait runs on game time.
  Seconds(10.0f);
  EXPECT_EQ(mediation->interstitialLoads, 1);
  core::Time::SetTimeScale(1.0f);
  Seconds(5.5f);
  EXPECT_EQ(mediation->interstitialLoads, 2);
}

// Each row closes one gate at a time or sits on an edge of the cap. The cap is inclusive: 14
// seconds after a close is refused, 15 is allowed.
TEST_F(AdsManagerTest, AnInterstitialShowsOnlyWhenEveryGateIsOpen) {
  const struct {
    const char* name;
    bool played;
    bool noAds;
    const char* remote;
    // Since -1 is taken as the marker, a clock set back has to use another negative number, here
    // -60.
    int secondsSinceLastClose;  // -1: none closed yet
    bool shows;
  } cases[] = {
      {"first after launch", true, false, "{}", -1, true},
      {"never played", false, false, "{}", -1, false},
      {"ads switched off", true, false, R"({"isturnonads": false})", -1, false},
      {"interstitials switched off", true, false, R"({"isturnonintertisial": "false"})", -1, false},
      {"ads bought off", true, true, "{}", -1, false},
      {"within the default cap", true, false, "{}", 14, false},
      {"at the default cap", true, false, "{}", 15, true},
      {"within a delivered cap", true, false, R"({"cappingtimeinter": 30})", 20, false},
      {"past a delivered cap", true, false, R"({"cappingtimeinter": "30"})", 30, true},
      {"a cap that is not a number reads 15", true, false, R"({"cappingtimeinter": "soon"})", 16, true},
      {"the clock set back", true, false, "{}", -60, false},
      {"a negative cap, first after launch", true, false, R"({"cappingtimeinter": -1})", -1, true},
      {"a negative cap, at once after a close", true, false, R"({"cappingtimeinter": "-5"})", 0, true},
      {"the largest cap", true, false, R"({"cappingtimeinter": 2147483647})", 3600, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAgain();
    DataManager::SetIsPlayed(c.played);
    DataManager::SetIsNoAds(c.noAds);
    DeliverRemote(c.remote);
    AdsManager& ads = InitialisedManager();
    if (c.secondsSinceLastClose != -1) {
      // Stamps the close at the current `now`, and the next line moves the clock, so the
      // difference is exactly the row's number of seconds.
      ads.SetLastTimeShowed();
      now += std::chrono::seconds(c.secondsSinceLastClose);
    }
    ads.ShowInterstitial("Restart");
    Seconds(0.5f);
    EXPECT_EQ(mediation->interstitialShows, c.shows ? 1 : 0);
  }
}

TEST_F(AdsManagerTest, TheCapCountsFromTheCloseOfTheLastVideoOrInterstitial) {
  DataManager::SetIsPlayed(true);
  AdsManager& ads = InitialisedManager();
  ads.ShowRewardedVideo("RollSkill", Listener());
  Seconds(5.0f);
  // Ten seconds on the clock are short of the default cap of 15; the five added further down
  // complete it.
  now += std::chrono::seconds(10);
  ads.ShowInterstitial("ChoiceSkill");
  Seconds(0.5f);
  EXPECT_EQ(mediation->interstitialShows, 0) << "a video closed 10 s ago holds it back";
  now += std::chrono::seconds(5);
  ads.ShowInterstitial("ChoiceSkill");
  Seconds(2.0f);
  EXPECT_EQ(mediation->interstitialShows, 1);
  // Asked right after the interstitial closed, with the clock not moved on, so only the new stamp
  // can refuse it.
  ads.ShowInterstitial("ReturnHome");
  Seconds(0.5f);
  EXPECT_EQ(mediation->interstitialShows, 1) << "the interstitial's own close starts the cap again";
}

// Thirty frames advance the frame clock by half a second, while the sleeps alone take 30 x 40 ms =
// 1.2 s of real time. A cap of one second measured on the machine's clock would have run out; on
// the frame clock it has not.
TEST_F(AdsManagerTest, OnTheFixedFrameClockTheCapCountsTheFramesTimeNotTheMachines) {
  AdsManager::localNow = [] { return core::Time::ClockNow(); };
  DataManager::SetIsPlayed(true);
  DeliverRemote(R"({"cappingtimeinter": 1})");
  AdsManager& ads = InitialisedManager();
  ads.SetLastTimeShowed();
  // Half a second of frames on a machine slow enough to take longer than the cap over them.
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  ads.ShowInterstitial("ChoiceSkill");
  Seconds(0.2f);
  EXPECT_EQ(mediation->interstitialShows, 0) << "less than the cap went by in the run";
  // The frame clock now stands at 0.5 + 0.2 + 0.5 = 1.2 seconds after the stamp, past the cap.
  Seconds(0.5f);
  ads.ShowInterstitial("ChoiceSkill");
  Seconds(0.2f);
  EXPECT_EQ(mediation->interstitialShows, 1);
}

TEST_F(AdsManagerTest, TheBannerShowsOnlyForAPlayerWhoPlayedAndHidesWhateverTheSwitches) {
  // Subscribes to the no-ads setting. The check after SetIsNoAds(true) relies on it, as no
  // ToggleBanner call comes between.
  AdsManager::ListenToNoAds();
  AdsManager& ads = InitialisedManager();
  ads.ToggleBanner(true);
  Frames(2);
  EXPECT_FALSE(presenter->bannerVisible) << "not played yet";
  DataManager::SetIsPlayed(true);
  ads.ToggleBanner(true);
  Frames(2);
  EXPECT_TRUE(presenter->bannerVisible);
  DataManager::SetIsNoAds(true);
  EXPECT_FALSE(presenter->bannerVisible) << "buying ads off hides it at once";
  DataManager::SetIsNoAds(false);
  ads.ToggleBanner(true);
  DeliverRemote(R"({"isturnonads": false})");
  // Showing is subject to the switches but hiding is not; otherwise a banner already on the screen
  // would be stuck there once ads are switched off.
  ads.ToggleBanner(false);
  EXPECT_FALSE(presenter->bannerVisible) << "hidden even with ads switched off";
}

TEST_F(AdsManagerTest, BeforeStartingNothingButRewardedRequestsIsAnswered) {
  DataManager::SetIsPlayed(true);
  AdsManager& ads = Singleton<AdsManager>::Instance();
  ads.ShowInterstitial("Restart");
  ads.ToggleBanner(true);
  ads.ReLoadIntertisial(true);
  Seconds(1.0f);
  EXPECT_FALSE(ads.IsInterstitialLoaded());
  EXPECT_FALSE(ads.IsRewardedVideoReady());
  // The counts cannot be negative, so a sum of zero means that neither kind was loaded.
  EXPECT_EQ(mediation->interstitialLoads + mediation->bannerLoads, 0);
}

}  // namespace
}  // namespace servicestest
