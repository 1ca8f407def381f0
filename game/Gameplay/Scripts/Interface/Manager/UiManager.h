#pragma once
// The gameplay scene's interface manager: starts a run (the chapter's entity scene loaded into
// the default world behind the loading screen), keeps the HUD in step with run control's
// callbacks, opens the level-up choice, ends the run in a win or a loss with one revive offer,
// and leaves it (restart or home) through a reset of the whole entity world. It owns the stored
// "Chapter" and "PlayTime".
//
// Time: a level-up, the pause, the revive offer, a loss and a win stop the game (time scale 0);
// the revive countdown runs on real time and stands while the revive video plays. Once an end
// panel is up nothing but a granted revive lets time run again (or reopens a level-up choice that
// the loss closed).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Scripts/Common/LoadingManager.h"
#include "Gameplay/Scripts/Interface/Hud/ExperienceBar.h"
#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/settings/Settings.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UiManager final : public scene::Component {
 public:
  static constexpr int32_t REVIVE_SECONDS = 5;

  // The scene's manager; the next gameplay scene's manager takes the place.
  static inline scene::Ref<UiManager> instance;

  scene::Ref<ui::Text> timeText;
  scene::Ref<ui::Image> expFill;
  scene::Ref<ui::Text> levelText;
  scene::Ref<ui::Text> enemyDeadText;
  scene::Ref<ui::Text> coinText;
  ExperienceBar experience;  // exp, maxExp and level
  scene::Ref<scene::GameObject> playerHealth;
  scene::Ref<ui::Image> playerHealthImage;
  scene::Ref<ui::Image> bossWarning;
  scene::Ref<scene::GameObject> bossWarningSign;  // a template
  scene::Ref<scene::GameObject> upgratePanel;     // carries the skill choice
  scene::Ref<ui::Text> enemyDeadTextWin;
  scene::Ref<ui::Text> coinTextWin;
  scene::Ref<ui::Text> chapterTextWin;
  scene::Ref<scene::GameObject> winPanel;
  scene::Ref<ui::Text> timeRevive;
  scene::Ref<scene::GameObject> revivePanel;
  scene::Ref<scene::GameObject> losePanel;
  scene::Ref<scene::GameObject> pausePanel;
  scene::Ref<LoadingManager> loadingScene;  // up at the start, hidden once the chapter is in
  int32_t gameTime = 0;
  std::vector<std::string> subSceneToLoad;
  ecs::Entity subScene;
  tween::TweenHandle bossWarningEffect;
  int32_t coinClaim = 0;
  bool isRevive = false;

  // For the run's report: each level gained, each panel shown, each coin gain banked, a revive,
  // the end of the run written; each write says whether it was stored.
  core::Action<int32_t> levelGained;
  core::Action<> revived;
  core::Action<std::string_view> panelShown;
  core::Action<int32_t, int32_t, bool> coinsBanked;  // the gain, the balance after it, stored
  core::Action<int32_t, int32_t, bool> runStored;    // the chapter and play time after it, stored

  void LoadSubScene();
  void FadeLoading();
  void UpdateGameData(int32_t time, int32_t enemyDead);
  void UpdatePlayerHealth(float healthPercent, float3 pos);
  void UpdateExpBar(float expBonus);
  void UpdateCoin(float amount);
  void WinGame();
  void LoseGame();
  // Button handlers.
  void Revive();
  void Nothank();
  void Restart();
  void ReturnMainHome();
  void PauseGameButton();
  void PauseGame(bool isPause);
  void ActiveChangeScene(int scene);
  void ChangeScene(int scene);

  // A win, the revive offer or a loss is on screen.
  bool IsRunOver() const { return _end != End::None; }
  bool IsLoaded() const;

 protected:
  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;

 private:
  enum class End { None, ReviveOffer, Lost, Won };

  core::Routine CheckScene();
  core::Routine RevivePanel();
  void ShowPanel(const scene::Ref<scene::GameObject>& panel, std::string_view name);
  void EndInLoss();
  // The gain and `with` in one write of the store, reported.
  bool BankCoins(int32_t gain, settings::SettingsChanges with = {});
  // The end of a run, written in one go with the last boss's coins, reported.
  void StoreRunEnd(const settings::SettingsChanges& end);
  // A choice open when the run ends (a level-up in the frame of the loss) closes until a
  // granted revive brings it back: nothing is picked while an end panel is up.
  void HoldChoice();

  End _end = End::None;
  bool _leaving = false;
  std::int64_t _reviveAskedInFrame = -1;
  bool _choiceOnHold = false;
  // To run control and the orbs: ended when this goes, or seen gone when the run's world goes first.
  std::vector<core::Subscription> _runEvents;
  // The reward of the boss whose death wins the run: it comes just before the win, which
  // stores it with the chapter.
  int32_t _winningGain = 0;
};
