#include "Report/ScriptedPresses.h"

#include "engine/input/InputTimeline.h"

const std::vector<std::string>& PressableControls() {
  static const std::vector<std::string> names = {
      // The consent box of a first launch, and the consent form drawn over it in a window.
      "AgreeButton", "NoAgreeButton", "Agree", "NotAgree",
      // Home.
      "Play", "UpgradeHp", "UpgradeAtk", "UpgradeCoin", "Reward",
      // A run.
      "Skill1", "Skill2", "Skill3", "Reroll", "Pause", "Resume", "Revive", "NoThanks", "Restart", "Home",
      // The question and rating boxes.
      "YesButton", "NoButton", "CloseButton", "Star1", "Star2", "Star3", "Star4", "Star5", "RateButton",
      // An advertisement over the game.
      "Skip", "Close",
  };
  return names;
}

void RegisterScriptedPresses() { input::InputTimeline::SetPressNames(PressableControls()); }
