// The run manager's flow with its panels and the local advertisement stand-in: the revive offer
// and its countdown, what an end panel locks, the win's stored progress, coins, leaving once.
#include "Gameplay/Scripts/Interface/Manager/UiManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Gameplay/Scripts/Components/CountEnemyDead.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "Gameplay/Scripts/Interface/Manager/GameDataManager.h"
#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/scene/SceneManager.h"
#include "game/Services/ServicesFixture.h"

namespace {

class RunFlowTest : public servicestest::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    InitialisedManager();
    // The panels are wired before the first frame runs, so the manager already has them when it is
    // first updated.
    scene::GameObject& root = scene::GameObject::Create("Hud");
    manager = &root.AddComponent<UiManager>();
    manager->revivePanel = Hidden("RevivePanel");
    manager->losePanel = Hidden("LosePanel");
    manager->winPanel = Hidden("WinPanel");
    manager->pausePanel = Hidden("PausePanel");
    manager->upgratePanel = Hidden("LevelUpPanel");
    manager->timeRevive = &scene::GameObject::Create("Countdown").AddComponent<ui::Text>();
    manager->timeRevive->text = "5";
    manager->chapterTextWin = &scene::GameObject::Create("WinChapter").AddComponent<ui::Text>();
    manager->enemyDeadTextWin = &scene::GameObject::Create("WinKills").AddComponent<ui::Text>();
    Frames(1);
    // The time scale is global and many of these tests end with it at 0, so each one sets it to 1
    // before it begins.
    core::Time::SetTimeScale(1.0f);
  }

  static scene::GameObject& Hidden(const std::string& name) {
    scene::GameObject& panel = scene::GameObject::Create(name);
    panel.SetActive(false);
    return panel;
  }
  static bool Shown(const scene::Ref<scene::GameObject>& panel) { return panel->ActiveSelf(); }
  std::string Countdown() const { return manager->timeRevive->text; }

  UiManager* manager = nullptr;
};

TEST_F(RunFlowTest, TheCountdownStandsWhileTheReviveVideoPlaysAndAFinishedOneRevives) {
  manager->LoseGame();
  EXPECT_TRUE(Shown(manager->revivePanel));
  EXPECT_EQ(core::Time::TimeScale(), 0.0f);
  // The countdown falls although the time scale is 0, so it cannot run on scaled time: from 5, one
  // and a half seconds take one step, to 4.
  Seconds(1.5f);
  EXPECT_EQ(Countdown(), "4");
  manager->Revive();
  // Stops half a second short of the video's end; the one-second wait further down then crosses
  // it, so the two checks sit on either side of the reward.
  Seconds(services::TimedAdPresenter::VIDEO_SECONDS - 0.5f);
  EXPECT_EQ(Countdown(), "4") << "the countdown stands while the video plays";
  Seconds(1.0f);
  EXPECT_FALSE(Shown(manager->revivePanel));
  EXPECT_FALSE(Shown(manager->losePanel));
  EXPECT_EQ(core::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(manager->IsRunOver());

  // The second loss of the run goes straight to the lose panel.
  manager->gameTime = 125;
  manager->LoseGame();
  EXPECT_FALSE(Shown(manager->revivePanel));
  EXPECT_TRUE(Shown(manager->losePanel));
  // The default of -1 tells a play time that was not written from a stored 0.
  EXPECT_EQ(settings::Shared().GetInt("PlayTime", -1), 125);
}

// A skipped video earns no revive but does not close the offer either: the countdown picks up at
// the 3 where it stood.
TEST_F(RunFlowTest, ASkippedVideoLetsTheCountdownRunOutIntoTheLosePanel) {
  presenter->videoEnd = services::VideoEnd::Skipped;
  manager->gameTime = 300;
  manager->LoseGame();
  Seconds(2.5f);
  EXPECT_EQ(Countdown(), "3");
  manager->Revive();
  Seconds(services::TimedAdPresenter::VIDEO_SECONDS + 0.5f);
  EXPECT_EQ(Countdown(), "3");
  EXPECT_TRUE(Shown(manager->revivePanel));
  // Outside the video the countdown has now had 2.5 + 0.5 + 2.8 = 5.8 seconds, enough for its five
  // steps to 0.
  Seconds(2.8f);
  EXPECT_EQ(Countdown(), "0");
  EXPECT_FALSE(Shown(manager->revivePanel));
  EXPECT_TRUE(Shown(manager->losePanel));
  EXPECT_EQ(settings::Shared().GetInt("PlayTime", -1), 300);
  EXPECT_EQ(core::Time::TimeScale(), 0.0f);
}

// Whatever keeps a finished video from coming, the countdown goes on into the lose panel.
TEST_F(RunFlowTest, WithNoFinishedVideoComingTheCountdownRunsOutIntoTheLosePanel) {
  // In none of these cases does a video finish, so asking for one must not be what holds the
  // countdown. The wait is 1.5 + 4 = 5.5 seconds in all, just past the five it needs.
  const struct {
    const char* name;
    std::string remote;
    services::Answering show;
  } cases[] = {
      {"ads switched off", R"({"isturnonads": false})", services::Answering::Succeed()},
      {"ads switched off by an unreadable value", R"({"isturnonads": "maybe"})", services::Answering::Succeed()},
      {"the show never answers", "", services::Answering::Never()},
      {"the show fails", "", services::Answering::Fail()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilds the whole fixture for each case, as a run that has been lost cannot be used again.
    // The framework's own TearDown then closes the last SetUp. The remote values and the show's
    // answer have to be set after this, on the new services.
    RunFlowTest::TearDown();
    RunFlowTest::SetUp();
    if (!c.remote.empty()) DeliverRemote(c.remote);
    mediation->show = c.show;
    manager->LoseGame();
    Seconds(1.5f);
    manager->Revive();
    Seconds(4.0f);
    EXPECT_EQ(Countdown(), "0");
    EXPECT_FALSE(Shown(manager->revivePanel));
    EXPECT_TRUE(Shown(manager->losePanel));
  }
}

TEST_F(RunFlowTest, AFinishedVideoAfterTheOfferClosedPaysNothing) {
  manager->LoseGame();
  manager->Revive();
  Seconds(0.5f);
  // Declines while the video is still playing, so its finished result arrives when the lose panel
  // is already up. That late answer must neither close the panel nor start time again.
  manager->Nothank();
  EXPECT_TRUE(Shown(manager->losePanel));
  Seconds(services::TimedAdPresenter::VIDEO_SECONDS + 1.0f);
  EXPECT_TRUE(Shown(manager->losePanel));
  EXPECT_EQ(core::Time::TimeScale(), 0.0f) << "no revive once the lose panel is up";
  EXPECT_TRUE(manager->IsRunOver());
}

// Once the run is won, neither the pause button, a direct resume nor experience may change the
// panels or the clock. 500 is far more than the first level's need of 5, so only the end panel can
// be keeping the choice shut.
TEST_F(RunFlowTest, AnEndPanelKeepsTimeStoppedAndNoLevelUpOpensOverIt) {
  manager->WinGame();
  EXPECT_TRUE(Shown(manager->winPanel));
  manager->PauseGameButton();
  manager->PauseGame(false);
  manager->UpdateExpBar(500.0f);
  EXPECT_EQ(core::Time::TimeScale(), 0.0f);
  EXPECT_FALSE(Shown(manager->upgratePanel));
  EXPECT_FALSE(Shown(manager->pausePanel));

  // While playing, the pause button pauses and resumes, and a level-up opens the choice.
  RunFlowTest::TearDown();
  RunFlowTest::SetUp();
  manager->PauseGameButton();
  EXPECT_TRUE(Shown(manager->pausePanel));
  EXPECT_EQ(core::Time::TimeScale(), 0.0f);
  manager->PauseGameButton();
  EXPECT_FALSE(Shown(manager->pausePanel));
  EXPECT_EQ(core::Time::TimeScale(), 1.0f);
  // A new run's first level needs exactly 5 experience, so this one call reaches level 2 and opens
  // the choice.
  manager->UpdateExpBar(5.0f);
  EXPECT_TRUE(Shown(manager->upgratePanel));
  EXPECT_EQ(manager->experience.level, 2);
  EXPECT_EQ(core::Time::TimeScale(), 0.0f);
}

// A level-up and a loss in one frame, in either order the systems happen to run: no choice is
// open over an end panel, and the level's choice comes once a revive lets the run go on.
TEST_F(RunFlowTest, ALevelUpInTheFrameOfALossWaitsForTheRevive) {
  for (const bool levelFirst : {true, false}) {
    SCOPED_TRACE(levelFirst ? "level-up, then loss" : "loss, then level-up");
    RunFlowTest::TearDown();
    RunFlowTest::SetUp();
    // With the level first, the choice is already open and the loss has to hide it; the revive
    // then brings it back by itself. With the loss first, the experience is kept but no choice
    // opens until experience is next added after the revive.
    if (levelFirst) manager->UpdateExpBar(5.0f);
    manager->LoseGame();
    if (!levelFirst) manager->UpdateExpBar(5.0f);
    EXPECT_TRUE(Shown(manager->revivePanel));
    EXPECT_FALSE(Shown(manager->upgratePanel)) << "no choice while the revive is offered";

    manager->Revive();
    Seconds(services::TimedAdPresenter::VIDEO_SECONDS + 0.5f);
    EXPECT_FALSE(Shown(manager->revivePanel));
    if (!levelFirst) {
      EXPECT_EQ(core::Time::TimeScale(), 1.0f);
      // Adding nothing is enough, since the 5 collected during the offer already meet the need.
      manager->UpdateExpBar(0.0f);  // the next orb brings the waiting level
    }
    EXPECT_TRUE(Shown(manager->upgratePanel));
    EXPECT_EQ(manager->experience.level, 2);
    EXPECT_EQ(core::Time::TimeScale(), 0.0f) << "the choice holds the run";
    // Does by hand what a pick does to the run: closes the choice, then lets time go on.
    manager->upgratePanel->SetActive(false);  // the pick
    manager->PauseGame(false);
    EXPECT_EQ(core::Time::TimeScale(), 1.0f);
  }

  // Won with a choice open: it closes and never comes back.
  RunFlowTest::TearDown();
  RunFlowTest::SetUp();
  manager->UpdateExpBar(5.0f);
  manager->WinGame();
  EXPECT_FALSE(Shown(manager->upgratePanel));
  // Resuming is a moment when a waiting choice could come back, so time staying at 0 shows that
  // the win dropped it.
  manager->PauseGame(false);
  EXPECT_EQ(core::Time::TimeScale(), 0.0f);
}

TEST_F(RunFlowTest, AWinStoresTheNextChapterAndShowsTheKillsOfRunControl) {
  ecs::World& world = ecs::DefaultWorld::Get();
  // The kill count is read from the run's control entity, so the win needs one that carries both
  // components.
  const ecs::Entity control = world.CreateEntity();
  ASSERT_TRUE(world.AddComponent(control, GameControlProperties{}));
  ASSERT_TRUE(world.AddComponent(control, CountEnemyDead{412}));
  settings::Shared().SetInt("PlayTime", 420);
  manager->WinGame();
  EXPECT_EQ(manager->chapterTextWin->text, "Chapter 1");
  EXPECT_EQ(manager->enemyDeadTextWin->text, "<sprite=0>412");
  // Chapters are stored from 0 and shown from 1: the win of stored chapter 0 reads "Chapter 1" and
  // stores 1. The play time of 420 goes back to 0 for the next chapter.
  EXPECT_EQ(settings::Shared().GetInt("Chapter", -1), 1);
  EXPECT_EQ(settings::Shared().GetInt("PlayTime", -1), 0);
}

// The bonus is a percentage added to each reward: 200 with 10 percent is 220, and two of them make
// 440, both in the run's claim and in the stored balance.
TEST_F(RunFlowTest, BossCoinsCarryTheCoinBonusAndAreStoredAtOnce) {
  settings::Shared().SetInt("BonusCoin", 10);
  manager->UpdateCoin(200.0f);
  manager->UpdateCoin(200.0f);
  EXPECT_EQ(manager->coinClaim, 440);
  EXPECT_EQ(GameDataManager::GetCoin(), 440);
}

// Each sum here would pass the largest int: the reward with its bonus, a balance 5 below the top,
// and the chapter plus one. All must stop at the top, as a wrapped value would be stored as a
// negative one.
TEST_F(RunFlowTest, ABonusChapterOrBalanceAtTheTopStaysThereThroughAWin) {
  constexpr int TOP = std::numeric_limits<int>::max();
  settings::Shared().SetInt("BonusCoin", TOP);
  settings::Shared().SetInt("Coin", TOP - 5);
  settings::Shared().SetInt("Chapter", TOP);
  manager->UpdateCoin(200.0f);
  manager->WinGame();
  EXPECT_EQ(manager->coinClaim, TOP);
  EXPECT_EQ(GameDataManager::GetCoin(), TOP);
  EXPECT_EQ(settings::Shared().GetInt("Chapter", 0), TOP);
}

// The last boss's reward comes just before the win: both, with the chapter and the play time,
// are one write, reported as stored.
TEST_F(RunFlowTest, TheLastBossesCoinsAndTheWinAreOneWrite) {
  GameControlSystem& control = ecs::DefaultWorld::Get().AddSystem<GameControlSystem>();
  settings::Shared().SetInt("Chapter", 2);
  std::vector<std::string> heard;
  // Both events are heard into one list, so the final comparison checks their order as well as
  // their values.
  manager->coinsBanked.Subscribe([&](int32_t gain, int32_t coins, bool stored) {
    heard.push_back("coins " + std::to_string(gain) + " " + std::to_string(coins) + (stored ? " stored" : ""));
  });
  manager->runStored.Subscribe([&](int32_t chapter, int32_t playTime, bool stored) {
    heard.push_back("run " + std::to_string(chapter) + " " + std::to_string(playTime) + (stored ? " stored" : ""));
  });
  manager->UpdateCoin(200.0f);  // the first boss: stored at once
  // With this flag set the next reward counts as the last boss's: it is held back, leaving the
  // balance at 200, until the win writes 400 together with chapter 3 and play time 0.
  control.isBoss2Complete = true;
  manager->UpdateCoin(200.0f);
  EXPECT_EQ(GameDataManager::GetCoin(), 200) << "waits for the win";
  manager->WinGame();
  EXPECT_EQ(GameDataManager::GetCoin(), 400);
  EXPECT_EQ(heard, (std::vector<std::string>{"coins 200 200 stored", "coins 200 400 stored", "run 3 0 stored"}));
}

// The first request to leave wins: a second tap on home and a restart in the same frame are
// ignored, and Home is built once. Leaving also puts the time scale back to 1 for the next scene.
TEST_F(RunFlowTest, LeavingTwiceLoadsOneScene) {
  int homes = 0;
  scene::SceneManager::Register(0, "Home", [&homes](scene::Scene&) { ++homes; });
  scene::SceneManager::Register(1, "Gameplay", [](scene::Scene&) {});
  manager->ReturnMainHome();
  manager->ReturnMainHome();
  manager->Restart();
  Frames(3);
  EXPECT_EQ(homes, 1);
  EXPECT_EQ(core::Time::TimeScale(), 1.0f);
}

}  // namespace
