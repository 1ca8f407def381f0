/*
 * Opens a confirm box whose callback asks the manager for the rewarded video; if no box can be
 * made, nothing happens.
 */
#include "Framework/Scripts/Services/RewardButton.h"

#include "Framework/CommonFeatures/ConfirmBox.h"
#include "Framework/Scripts/Services/AdsManager.h"

void RewardButton::SetAction() {
  ConfirmBox* box = BaseBox<ConfirmBox>::Create();
  if (!box) return;
  box->AddMessageYesNo(
      "Get Reward", "Get rewards immediately ?",
      [] { Singleton<AdsManager>::Instance().ShowRewardedVideo(PLACEMENT, [](ShowResult) {}); }, nullptr, "yes", "no",
      nullptr, true);
}
