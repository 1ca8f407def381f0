// The debug panel's handlers, built only into developer builds.
#if HH_DEBUG_PANEL
#include <string>

#include "Framework/CommonFeatures/ReviewInappBox.h"
#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Common/RemoteConfig.h"
#include "Framework/Scripts/Services/AdsManager.h"
#include "Framework/Scripts/Services/Analytics.h"
#include "Framework/Scripts/UI/CanvasScalerUI.h"

namespace {

// A label that is not set, or is gone, is skipped, so the panel works with only some of them.
void Write(const scene::Ref<ui::Text>& text, const std::string& words) {
  if (text) text->text = words;
}

}  // namespace

void CanvasScalerUI::SetText() {
  Write(txt, RemoteConfig::GetStringConfig("cappingtimeinter", "xxx"));
  Write(txt2, RemoteConfig::GetBoolConfig("isturnonads", false) ? "True" : "False");
}

void CanvasScalerUI::FetchNow() { RemoteConfig::FetchDataNow(); }

void CanvasScalerUI::showInter() { AdsManager::Instance().ShowInterstitial("Click Show Interstitial"); }

// Naming this canvas as the handler's owner is what lets the lambda capture it: an answer after
// the canvas is destroyed is dropped instead of writing to txt3. An unavailable video may answer
// Failed at once.
void CanvasScalerUI::showReward() {
  AdsManager::Instance().ShowRewardedVideo("adsUniqueBtn", {*this, [this](ShowResult result) {
    switch (result) {
      case ShowResult::Failed: Write(txt3, "Failed"); break;
      case ShowResult::Skipped: Write(txt3, "Skipped"); break;
      case ShowResult::Finished: Write(txt3, "Fished"); break;
    }
  }});
}

void CanvasScalerUI::showBanner() { AdsManager::Instance().ToggleBanner(true); }

void CanvasScalerUI::HideBanner() { AdsManager::Instance().ToggleBanner(false); }

// ISBanner reads this stored flag when it is constructed, so setting it does not by itself hide a
// banner already on screen.
void CanvasScalerUI::SetNoAds() { DataManager::SetIsNoAds(true); }

void CanvasScalerUI::testpopup() { BaseBox<ReviewInappBox>::Create(); }

// Sends fixed sample values through the same Analytics class the game uses; in the events, only
// the purchases carry a test id.
void CanvasScalerUI::SendEvent() {
  Analytics::SetLevelReach();
  Analytics::SetDaysPlaying();
  Analytics::SetInstallVersion();
  Analytics::LogLevelStart(1, "normal");
  Analytics::LogLevelWin(1, 5.0, 30.48, "normal");
  Analytics::LogLevelLose(2, 31.48, "challenge");
  Analytics::LogEarnToken("mainhome", 100, "coin");
  Analytics::LogSpendToken("shop", 200, "coin");
  Analytics::LogFirstInappPurchase(TEST_PRODUCT_ID);
  Analytics::LogInappPurchase(TEST_PRODUCT_ID, "mainhome");
  Analytics::LogFirstWinRate(0.0, 3, "normal");
}

// Reads the time once, so clock and date agree even around midnight. Numbers are not padded: 9:05
// on 7 March 2024 shows as "9 : 5" and "7/3/2024". Without a time source the labels keep their
// text.
void CanvasScalerUI::GetTimeSpamp() {
  if (!globalTime) return;
  const LocalDateTime now = globalTime->GetDateTimeNow();
  const auto clock = localdatetime::TimeOf(now);
  const auto date = localdatetime::DateOf(now);
  Write(txt, std::to_string(clock.hours().count()) + " : " + std::to_string(clock.minutes().count()));
  Write(txt2, std::to_string(static_cast<unsigned>(date.day())) + "/" + std::to_string(static_cast<unsigned>(date.month())) +
                  "/" + std::to_string(static_cast<int>(date.year())));
}

// Only stores the played flag; no level is started here.
void CanvasScalerUI::PlayGame() { DataManager::SetIsPlayed(true); }
#endif
