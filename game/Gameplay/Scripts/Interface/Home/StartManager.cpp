/*
 * Shows stored progress on the home screen and starts the run. Start connects to the coin notice,
 * fills the chapter labels once and schedules the loading screen's fade. Later changes of the
 * balance come through CurrencyManager, whose notice leads to UpdateCoin, so code that changes
 * coins must raise it for the label to follow.
 */
#include "Gameplay/Scripts/Interface/Home/StartManager.h"

#include "Gameplay/Scripts/Interface/Home/UpgradeType.h"
#include "Gameplay/Scripts/Interface/Hud/RunTexts.h"
#include "Gameplay/Scripts/Interface/Manager/CurrencyManager.h"
#include "Gameplay/Scripts/Interface/Manager/GameDataManager.h"
#include "Gameplay/Scripts/Interface/Other/Widgets.h"
#include "engine/core/Context.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/SharedSettings.h"
#include "engine/tween/Tweens.h"

namespace {

// A new context (a test's) has no home screen yet.
const core::ContextReset instanceReset([] { StartManager::Instance.Reset(); });

constexpr float FADE_DELAY_SECONDS = 0.25f;

}  // namespace

void StartManager::Start() {
  // Connected before the notice is raised, so that this same raise writes the first balance.
  _coins = CurrencyManager::Instance().OnUpdateCurrency.Connect([this] { UpdateCoin(); });
  CurrencyManager::Instance().UpdateCurrency();
  const settings::Settings& stored = settings::Shared();
  const int playTime = stored.GetInt("PlayTime", 0);
  Widgets::SetFill(fillChapterProcess, Upgrades::ProgressFill(playTime));
  Widgets::SetText(chapterProcessText, Upgrades::ProgressText(playTime));
  Widgets::SetText(chapterText, RunTexts::ChapterTitle(stored.GetInt("Chapter", 0)));
  tween::Tweens::DelayedCall(scene::Ref<scene::Object>(this), FADE_DELAY_SECONDS, [this] { FadeLoading(); })
      .SetTimeMode(tween::TimeMode::Scaled);
}

// The line follows IsStoring frame by frame, so it needs no notice of a change.
void StartManager::Update() { Widgets::SetShown(notSavedText, !settings::Shared().IsStoring()); }

void StartManager::UpdateCoin() {
  Widgets::SetText(coinText, std::to_string(GameDataManager::GetCoin()));
}

void StartManager::PlayButton() {
  // Nothing lowers the flag again, so repeated presses start one load.
  if (_loading) return;
  _loading = true;
  if (loadingScene) {
    loadingScene->LoadScene(GAMEPLAY_SCENE);
  } else {
    ChangeScene(GAMEPLAY_SCENE);
  }
}

void StartManager::FadeLoading() {
  if (loadingScene) loadingScene->FadeOut();
}

void StartManager::ChangeScene(int scene) { scene::SceneManager::LoadScene(scene); }
