// The level-up choice on the gameplay scene's own screens: offers shown on the cards, a pick
// recorded on the HUD, the run let go again.
#include <gtest/gtest.h>

#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Services/AdsManager.h"
#include "Gameplay/Scripts/Interface/Manager/SkillManager.h"
#include "Gameplay/Scripts/Interface/Manager/UiManager.h"
#include "Scenes/RunScreens.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/input/InputDevices.h"
#include "engine/tween/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayout.h"
#include "game/Services/ServicesFixture.h"

namespace {

// Opens the real run screens for each test and keeps two shortcuts into them. They are raw
// pointers looked up once in SetUp, after the first frame, and the tests drive everything else
// through them.
class SkillChoiceScreenTest : public servicestest::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    tween::Tweens::Attach(*app);
    DataManager::SetIsShowedGDPRPopup(true);  // no consent box over the run
    BuildRunScreens({}, std::make_shared<const SkillDatas>(SkillDatas::Load(HH_DATA_DIR "/Skills/SkillDatas.json")));
    Frames(1);
    manager = UiManager::instance.Get();
    choice = manager->upgratePanel->GetComponent<SkillManager>();
  }

  // The index is the button's place on the panel and is not checked here, so callers stay within 0
  // to SkillRoll::OFFERS - 1.
  SkillButton& Card(int i) const { return *choice->skillButtons[static_cast<size_t>(i)]; }
  // Asks about the whole hierarchy rather than the star's own flag, so an icon under a hidden
  // parent counts as not shown. The tests use it for card stars and for HUD slots alike.
  static bool Shown(const scene::Ref<ui::Image>& star) { return star->GetGameObject().ActiveInHierarchy(); }

  UiManager* manager = nullptr;
  SkillManager* choice = nullptr;
};

TEST_F(SkillChoiceScreenTest, ALevelUpShowsThreeWeaponsAndAPickGoesToTheHudAndLetsTimeRun) {
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(Shown(choice->activeSkillHolder[0])) << "the starting weapon's icon";
  // Five points are the price of the first level, as CaculateExpNextLevel(1) also gives, so this
  // single call opens the choice and stops the time scale.
  manager->UpdateExpBar(5.0f);
  ASSERT_TRUE(manager->upgratePanel->ActiveSelf());
  EXPECT_EQ(core::Time::TimeScale(), 0.0f);
  for (int i = 0; i < SkillRoll::OFFERS; ++i) {
    const SkillButton& card = Card(i);
    EXPECT_TRUE(card.isActiveSkill);
    EXPECT_EQ(card.skillName->text, std::string(SkillTypeName(card.skillType)));
    // The knife ring is owned at level 1 from the start and every other weapon at 0. A knife card
    // therefore carries no "new" mark and shows stars 0 and 1, while a new weapon's card shows
    // star 0 alone.
    const bool owned = card.skillType == SkillType::KniveRotate;
    EXPECT_EQ(card.newImage->ActiveSelf(), !owned) << card.skillName->text;
    EXPECT_TRUE(Shown(card.skillStars[0]));
    EXPECT_EQ(Shown(card.skillStars[1]), owned) << "the star of the level to come";
    EXPECT_FALSE(Shown(card.skillStars[2]));
    EXPECT_FALSE(Shown(card.skillStars[5]));
  }
  Frames(20);
  // The next level's star blinks on real time while the game stands.
  const SkillButton& first = Card(0);
  // skillLevel is the level already owned, so used as a zero-based index it lands on the star of
  // the next level: a knife at level 1 gives index 1, the second star.
  const size_t blinking = static_cast<size_t>(first.skillLevel);
  EXPECT_LT(first.skillStars[blinking]->color.a, 1.0f);

  // Copied before the pick because first refers to the live card, not to a snapshot of it.
  const SkillType picked = first.skillType;
  choice->Pick(0);
  EXPECT_FALSE(manager->upgratePanel->ActiveSelf());
  EXPECT_EQ(core::Time::TimeScale(), 1.0f);
  EXPECT_EQ(first.skillStars[blinking]->color.a, 1.0f) << "hidden mid-blink, the star is left opaque";
  EXPECT_EQ(choice->roll->OwnedLevel(picked), picked == SkillType::KniveRotate ? 2 : 1);
  // Slot 0 holds the starting weapon, so a new weapon takes slot 1. Picking the knife only raises
  // its level from 1 to 2 and leaves slot 1 hidden.
  EXPECT_EQ(Shown(choice->activeSkillHolder[1]), picked != SkillType::KniveRotate) << "a new weapon's HUD slot";
}

// A gamepad's A (and Enter) submit to the highlighted control: the first offer from the start.
TEST_F(SkillChoiceScreenTest, SubmitPicksTheFirstOfferAtOnceAndNothingOnceTheChoiceHasClosed) {
  // The event system exists before the choice opens. The selection is then read with no Process
  // call in between, so it is the opening of the panel that highlights the first card.
  ui::EventSystem events;
  ui::UiLayout layout;
  const render::Camera camera;
  ui::NavigationInput submit;
  submit.submit = true;
  manager->UpdateExpBar(5.0f);
  EXPECT_EQ(events.Selected(), Card(0).GetComponent<ui::Button>());
  Seconds(0.6f);  // the panel has popped in
  // No chapter loads here, so the loading screen would stay over the run.
  scene::GameObject::Find("LoadingCanvas")->SetActive(false);
  // Process works from this layout, so it is run only once the panel has its final size and the
  // loading screen is off.
  layout.Run({540.0f, 960.0f}, camera);
  const SkillType first = Card(0).skillType;
  events.Process(layout, {}, submit);
  EXPECT_FALSE(manager->upgratePanel->ActiveSelf());
  EXPECT_EQ(choice->roll->OwnedLevel(first), first == SkillType::KniveRotate ? 2 : 1);

  // The hidden card takes no press in play: nothing is picked again.
  Frames(1);
  layout.Run({540.0f, 960.0f}, camera);
  events.Process(layout, {}, submit);
  EXPECT_EQ(choice->roll->OwnedLevel(first), first == SkillType::KniveRotate ? 2 : 1);
}

TEST_F(SkillChoiceScreenTest, AFinishedRerollVideoRollsAgainEvenWhenItEndsAfterThePick) {
  InitialisedManager();
  int rolls = 0;
  // Subscribed before the choice opens, so the roll made by the opening itself is counted and the
  // later reward brings the total to 2.
  choice->offered.Subscribe([&rolls](const SkillRoll::Offers&) { ++rolls; });
  manager->UpdateExpBar(5.0f);
  EXPECT_EQ(rolls, 1);
  choice->RollSkillAds();
  Seconds(0.5f);
  choice->Pick(0);
  EXPECT_FALSE(manager->upgratePanel->ActiveSelf());
  // Half a second has already passed since the video was asked for. Waiting its full length and
  // another half second puts the reward after both the end of the video and the pick.
  Seconds(services::TimedAdPresenter::VIDEO_SECONDS + 0.5f);
  EXPECT_EQ(rolls, 2) << "the reward rolls the offers again";
}

TEST_F(SkillChoiceScreenTest, TheNumberKeysPickNothingWhileTheRerollVideoCoversTheChoice) {
  InitialisedManager();
  manager->UpdateExpBar(5.0f);
  choice->RollSkillAds();
  Seconds(0.5f);
  // Without this precondition the key check below could pass merely because no video was up.
  ASSERT_TRUE(AdsManager::Instance().IsRewardedVideoShowing());
  input::InputDevices& devices = input::InputDevices::Shared();
  // The devices are shared, so each press is held for one frame and released again. That also
  // makes the later press of the same key a fresh one.
  devices.SetKey(input::Key::Digit1, true);
  Frames(1);
  devices.SetKey(input::Key::Digit1, false);
  EXPECT_TRUE(manager->upgratePanel->ActiveSelf()) << "the key reached the cards under the video";
  Seconds(services::TimedAdPresenter::VIDEO_SECONDS);
  devices.SetKey(input::Key::Digit1, true);
  Frames(1);
  devices.SetKey(input::Key::Digit1, false);
  EXPECT_FALSE(manager->upgratePanel->ActiveSelf()) << "with the video gone the key picks";
}

TEST_F(SkillChoiceScreenTest, TheHealOfferFillsEveryButtonOnceAllIsCapped) {
  manager->UpdateExpBar(5.0f);  // the first showing makes the choice's record of owned skills
  // Closes the first choice, so that the second level-up below opens a new one with a new roll.
  choice->Pick(0);
  SkillRoll& roll = *choice->roll;
  for (const std::vector<SkillData>* kind : {&choice->skillData->activeSkill, &choice->skillData->passiveSkill}) {
    for (const SkillData& skill : *kind) {
      // Starts one above the owned level and climbs to the cap one level at a time. A skill
      // already at its cap gets no Take at all.
      for (int level = roll.OwnedLevel(skill._skillType) + 1; level <= SkillCap(skill._skillType); ++level) {
        roll.Take(skill._skillType, level, IsActiveSkillType(skill._skillType));
      }
    }
  }
  manager->UpdateExpBar(15.0f);
  for (int i = 0; i < SkillRoll::OFFERS; ++i) {
    EXPECT_EQ(Card(i).skillType, SkillType::Heal);
    EXPECT_EQ(Card(i).skillName->text, "Heal");
    EXPECT_EQ(Card(i).skillDescription->text, "Heal 25% health");
    EXPECT_FALSE(Card(i).newImage->ActiveSelf());
    // SIXTH_STAR is an index: a heal card lights every star below it and leaves that one dark.
    for (int s = 0; s < SkillButton::SIXTH_STAR; ++s) EXPECT_TRUE(Shown(Card(i).skillStars[static_cast<size_t>(s)]));
    EXPECT_FALSE(Shown(Card(i).skillStars[SkillButton::SIXTH_STAR]));
  }
  choice->Pick(2);
  EXPECT_EQ(core::Time::TimeScale(), 1.0f);
}

}  // namespace
