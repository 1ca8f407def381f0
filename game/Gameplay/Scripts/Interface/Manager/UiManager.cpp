/*
 * Ties the run's systems to its screens and decides when the run stops, resumes or ends. Start
 * loads the chapter and connects to run control's events, which then drive the HUD, the coins and
 * the end of the run. _end tracks that end: a win goes to Won, a first loss to ReviveOffer, and
 * from there either back to None or to Lost. The panels share one global time scale, so stopping
 * and starting time has to match the panel on show. ActiveChangeScene is the way out: it sets
 * _leaving, resets the world and loads the next scene.
 */
#include "Gameplay/Scripts/Interface/Manager/UiManager.h"

#include <algorithm>
#include <utility>

#include "Framework/Scripts/Services/AdsManager.h"
#include "Gameplay/Scripts/Interface/Hud/BossWarningWindow.h"
#include "Gameplay/Scripts/Interface/Hud/RunTexts.h"
#include "Gameplay/Scripts/Interface/Manager/GameDataManager.h"
#include "Gameplay/Scripts/Interface/Manager/SoundManager.h"
#include "Gameplay/Scripts/Interface/Other/Widgets.h"
#include "Gameplay/Scripts/Systems/RunControl.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/input/InputDevices.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "engine/settings/SharedSettings.h"
#include "engine/ui/EventSystem.h"

namespace {

// A new context (a test's) has no run interface yet.
const core::ContextReset instanceReset([] { UiManager::instance.Reset(); });

constexpr float BLINK_SECONDS = 0.5f;
constexpr float SIGN_SECONDS = 3.0f;
constexpr const char* REVIVE_COUNTDOWN[] = {"4", "3", "2", "1", "0"};

using Widgets::SetFill;
using Widgets::SetShown;
using Widgets::SetText;

// Looked up at each use, since ActiveChangeScene resets the world it is found in; callers handle
// null.
RunControl* Control() { return RunControl::Find(ecs::DefaultWorld::Get()); }

}  // namespace

void UiManager::Start() {
  core::Time::SetTargetFrameRate(60);
  LoadSubScene();
  RunControl* control = Control();
  if (control == nullptr) return;
  _runEvents.push_back(control->gameData.Connect([this](int32_t time, int32_t kills) { UpdateGameData(time, kills); }));
  _runEvents.push_back(
      control->playerHealth.Connect([this](float ratio, float3 pos) { UpdatePlayerHealth(ratio, pos); }));
  _runEvents.push_back(control->getCoin.Connect([this](float amount) { UpdateCoin(amount); }));
  _runEvents.push_back(control->winGame.Connect([this] { WinGame(); }));
  _runEvents.push_back(control->loseGame.Connect([this] { LoseGame(); }));
  if (core::Action<float>* orbs = RunControl::OrbExperience(ecs::DefaultWorld::Get())) {
    _runEvents.push_back(orbs->Connect([this](float exp) { UpdateExpBar(exp); }));
  }
}

void UiManager::LoadSubScene() {
  if (subSceneToLoad.empty()) {
    core::Log::Error("The gameplay scene names no chapter scene; the run stays empty");
    return;
  }
  const int last = static_cast<int>(subSceneToLoad.size()) - 1;
  // A stored chapter past the end plays the last scene: with three scenes, chapter 5 becomes 2.
  const int chapter = std::clamp(settings::Shared().GetInt("Chapter", 0), 0, last);
  subScene = ecs::SceneLoader::LoadSceneAsync(ecs::DefaultWorld::Get(), subSceneToLoad[static_cast<size_t>(chapter)]);
  StartRoutine(CheckScene());
}

bool UiManager::IsLoaded() const {
  return !subScene.IsNull() && ecs::SceneLoader::IsSceneLoaded(ecs::DefaultWorld::Get(), subScene);
}

core::Routine UiManager::CheckScene() {
  while (!IsLoaded()) co_await core::NextFrame();
  FadeLoading();
}

void UiManager::FadeLoading() {
  if (loadingScene) loadingScene->FadeOut();
}

void UiManager::UpdateGameData(int32_t time, int32_t enemyDead) {
  gameTime = time;
  SetText(timeText, RunTexts::Clock(time));
  SetText(enemyDeadText, std::to_string(enemyDead));
  if (!bossWarning) return;
  scene::GameObject& warning = bossWarning->GetGameObject();
  // The warning's own active state makes each step happen once: it goes up at 354, 355 and 356
  // find it up, and 357 takes it down and places the sign, so 358 does nothing.
  if (BossWarningWindow::IsBlinkTime(time) && !warning.ActiveSelf()) {
    warning.SetActive(true);
    bossWarningEffect = Widgets::Blink(*bossWarning, 0.0f, 1.0f, BLINK_SECONDS, tween::TimeMode::Scaled);
  } else if (BossWarningWindow::IsSignTime(time) && warning.ActiveSelf()) {
    warning.SetActive(false);
    bossWarningEffect.Kill();
    const RunControl* control = Control();
    if (bossWarningSign && control != nullptr) {
      scene::Destroy(scene::Instantiate(*bossWarningSign, control->bossPos, math::IdentityRotation()), SIGN_SECONDS);
    }
  }
}

void UiManager::UpdatePlayerHealth(float healthPercent, float3 pos) {
  if (playerHealth) playerHealth->transform.localPosition = pos;
  SetFill(playerHealthImage, healthPercent);
}

void UiManager::UpdateExpBar(float expBonus) {
  // Orbs still arrive after the run has ended; their experience waits for a revive.
  if (IsRunOver() || _leaving) {
    // Added without Add, so no level is gained now; the first orb after a revive makes the check.
    experience.exp += expBonus;
  } else if (experience.Add(expBonus)) {
    levelGained.Invoke(experience.level);
    SetText(levelText, std::to_string(experience.level));
    SoundManager::Play(&SoundManager::PlayLevelUpSound);
    ShowPanel(upgratePanel, "LevelUp");
    core::Time::SetTimeScale(0.0f);
  }
  SetFill(expFill, experience.Fill());
}

void UiManager::UpdateCoin(float amount) {
  const float bonus = static_cast<float>(settings::Shared().GetInt("BonusCoin", 0));
  // The bonus is a percentage on top: 10 coins with a bonus of 20 give 10 * 20 / 100 + 10 = 12.
  const int32_t gain = core::SaturatingInt(amount * bonus / 100.0f + amount);
  coinClaim = core::SaturatingAdd(coinClaim, gain);
  SetText(coinText, std::to_string(coinClaim));
  const RunControl* control = Control();
  // After the second boss, gains are held back so that StoreRunEnd can store them in the same
  // write as the run's end. Once the run is over they are banked directly.
  if (control != nullptr && control->isBoss2Complete && !IsRunOver()) {
    _winningGain = core::SaturatingAdd(_winningGain, gain);
    return;
  }
  BankCoins(gain);
}

bool UiManager::BankCoins(int32_t gain, settings::SettingsChanges with) {
  const bool stored = settings::Shared().Apply(GameDataManager::Earning(gain, std::move(with)));
  coinsBanked.Invoke(gain, GameDataManager::GetCoin(), stored);
  return stored;
}

void UiManager::StoreRunEnd(const settings::SettingsChanges& end) {
  // One write: a kill at any moment leaves the run's end stored whole or not at all.
  const int32_t gain = std::exchange(_winningGain, 0);
  // The held sum is already back at 0, so it cannot be banked twice. With nothing held, the end is
  // stored alone and coinsBanked is not raised.
  const bool stored = gain != 0 ? BankCoins(gain, end) : settings::Shared().Apply(end);
  const settings::Settings& now = settings::Shared();
  runStored.Invoke(now.GetInt("Chapter", 0), now.GetInt("PlayTime", 0), stored);
}

void UiManager::WinGame() {
  _end = End::Won;
  HoldChoice();
  settings::Settings& stored = settings::Shared();
  // Read before StoreRunEnd raises it, so the panel names the chapter just won: a stored 0 becomes
  // 1 and the title reads Chapter 1.
  const int chapter = stored.GetInt("Chapter", 0);
  // Stored before the panel shows, which may end the program.
  StoreRunEnd(settings::SettingsChanges().SetInt("PlayTime", 0).SetInt("Chapter", core::SaturatingAdd(chapter, 1)));
  SoundManager::Play(&SoundManager::PlayWinSound);
  ShowPanel(winPanel, "Win");
  SetText(enemyDeadTextWin, RunTexts::WinKills(RunControl::Kills(ecs::DefaultWorld::Get())));
  SetText(coinTextWin, RunTexts::WinCoins(coinClaim));
  SetText(chapterTextWin, RunTexts::ChapterTitle(chapter));
  core::Time::SetTimeScale(0.0f);
}

void UiManager::LoseGame() {
  core::Time::SetTimeScale(0.0f);
  HoldChoice();
  // One offer a run: isRevive is raised with the first and not lowered here, so a second loss ends
  // the run at once.
  if (isRevive) {
    EndInLoss();
    return;
  }
  isRevive = true;
  _end = End::ReviveOffer;
  StartRoutine(RevivePanel());
}

core::Routine UiManager::RevivePanel() {
  ShowPanel(revivePanel, "Revive");
  for (const char* text : REVIVE_COUNTDOWN) {
    // One second of real time, not counting while a video covers the panel: nothing else (ads
    // off, a failure, a skip, a show that never comes) holds it.
    float left = 1.0f;
    // Each text comes after its second: the panel opens with the label as it was, 4 appears after
    // one second, and the 0 after five is followed at once by the loss. left lives in the
    // coroutine, so the captured reference holds across frames.
    co_await core::WaitUntil([&left] {
      if (!AdsManager::Instance().IsRewardedVideoShowing()) left -= core::Time::UnscaledDeltaTime();
      return left <= 0.0f;
    });
    SetText(timeRevive, text);
  }
  SetShown(revivePanel, false);
  EndInLoss();
}

void UiManager::Revive() {
  AdsManager& ads = AdsManager::Instance();
  // A second press while the video plays, or in the frame of the first, would take the first
  // request's answer.
  if (_end != End::ReviveOffer || ads.IsRewardedVideoShowing() || _reviveAskedInFrame == core::Time::FrameCount()) {
    return;
  }
  _reviveAskedInFrame = core::Time::FrameCount();
  ads.ShowRewardedVideo("Revive", {*this, [this](ShowResult result) {
    // A reward that comes once the offer has closed is not paid.
    if (result != ShowResult::Finished || _end != End::ReviveOffer) return;
    // Ends the countdown first, which would otherwise reach EndInLoss in a run that goes on.
    StopAllRoutines();
    SetShown(revivePanel, false);
    _end = End::None;
    if (RunControl* control = Control()) control->Revive();
    revived.Invoke();
    if (_choiceOnHold) {
      // The level gained before the loss gets its choice now; the pick lets time run.
      _choiceOnHold = false;
      ShowPanel(upgratePanel, "LevelUp");
    } else {
      core::Time::SetTimeScale(1.0f);
    }
  }});
}

void UiManager::Nothank() {
  if (_end != End::ReviveOffer) return;
  StopAllRoutines();
  SetShown(revivePanel, false);
  EndInLoss();
}

// Reached from the countdown, Nothank and a second loss; LoseGame has stopped time in all three.
// gameTime is the last clock value run control reported, and the home screen shows it as the
// chapter's progress.
void UiManager::EndInLoss() {
  _end = End::Lost;
  // Stored before the panel shows, which may end the program.
  StoreRunEnd(settings::SettingsChanges().SetInt("PlayTime", gameTime));
  SoundManager::Play(&SoundManager::PlayLoseSound);
  ShowPanel(losePanel, "Lose");
}

void UiManager::Restart() {
  if (_leaving) return;
  core::Time::SetTimeScale(1.0f);
  AdsManager::Instance().ShowInterstitial("Restart");
  ActiveChangeScene(scene::SceneManager::GetActiveScene().BuildIndex());
}

void UiManager::ReturnMainHome() {
  if (_leaving) return;
  AdsManager::Instance().ShowInterstitial("ReturnHome");
  ActiveChangeScene(0);
}

void UiManager::ActiveChangeScene(int scene) {
  // Raised first, so a second button press or a late resume finds the scene already going.
  _leaving = true;
  // The scale is global: left at 0, it would hold up the home screen's delayed fade, which counts
  // game time.
  core::Time::SetTimeScale(1.0f);
  // Every run starts with fresh systems: the world, its jobs and its systems go whole.
  ecs::DefaultWorld::Reset();
  if (loadingScene) {
    loadingScene->LoadScene(scene);
  } else {
    ChangeScene(scene);
  }
}

void UiManager::ChangeScene(int scene) { scene::SceneManager::LoadScene(scene); }

void UiManager::PauseGameButton() {
  if (IsRunOver() || _leaving) return;
  const bool pausing = core::Time::TimeScale() == 1.0f;
  core::Time::SetTimeScale(pausing ? 0.0f : 1.0f);
  if (pausing) {
    ShowPanel(pausePanel, "Pause");
  } else {
    SetShown(pausePanel, false);
  }
}

void UiManager::PauseGame(bool isPause) {
  // Pausing is always granted; resuming is refused after the end, so a pick cannot restart a
  // stopped run.
  if (!isPause && (IsRunOver() || _leaving)) return;
  core::Time::SetTimeScale(isPause ? 0.0f : 1.0f);
}

void UiManager::HoldChoice() {
  if (!upgratePanel || !upgratePanel->ActiveSelf()) return;
  upgratePanel->SetActive(false);
  // Revive reads this to reopen the panel, which then rolls afresh.
  _choiceOnHold = true;
}

void UiManager::ShowPanel(const scene::Ref<scene::GameObject>& panel, std::string_view name) {
  if (!panel || panel->ActiveSelf()) return;
  // Reported before activation, so LevelUp is announced ahead of the offers SkillManager rolls as
  // it is enabled; a panel already up is not reported again.
  panelShown.Invoke(name);
  panel->SetActive(true);
}

void UiManager::Update() {
  // Escape and a gamepad's Start work the pause button, which the level-up panel covers. Start
  // also submits the selection (Resume on the pause panel): then it has done its work.
  const input::InputDevices& devices = input::InputDevices::Shared();
  const bool choosing = upgratePanel && upgratePanel->ActiveSelf();
  const ui::EventSystem* events = ui::EventSystem::Current();
  const bool startSubmitted = events != nullptr && events->SubmittedThisFrame();
  // Escape is not held back by a submit. For Start it matters: Resume has just let time run, and a
  // second toggle would pause again.
  if (!choosing && (devices.KeyPressedThisFrame(input::Key::Escape) ||
                    (devices.GamepadButtonPressedThisFrame(input::GamepadButton::Start) && !startSubmitted))) {
    PauseGameButton();
  }
}
