// The popup boxes over their pool: a missing template, reuse within a call, a destroyed or
// reshown box, the confirm box's messages, the consent buttons and the rating box with its
// review request.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/CommonFeatures/ConfirmBox.h"
#include "Framework/CommonFeatures/GDPRBox.h"
#include "Framework/CommonFeatures/ReviewInAppController.h"
#include "Framework/CommonFeatures/ReviewInappBox.h"
#include "Framework/CommonFeatures/WaittingBox.h"
#include "Framework/Scripts/Common/DataManager.h"
#include "FrameworkTest.h"
#include "engine/core/Log.h"
#include "engine/services/InAppReviewLocal.h"
#include "engine/services/MediationAdsLocal.h"
#include "engine/services/OutsideServices.h"

// A box type that no template was made for.
class UnlistedBox final : public BaseBox<UnlistedBox> {};

namespace {

class BoxesTest : public frameworktest::FrameworkTest {
 protected:
  void SetUp() override {
    // The base setup comes first: it registers the box templates that Create and Queued load by
    // path.
    FrameworkTest::SetUp();
    services::OutsideServices outside;
    outside.mediation = mediation;
    outside.review = review;
    services::SetOutside(outside);
  }
  // Counts the boxes waiting in the pool for reuse, not the ones on screen. The template's folder
  // and type name give the path, and the loaded template is the key of the pool's stack.
  template <class Box>
  static int Queued() {
    return SimplePool::GetStackCount(scene::Resources::Load(BaseBox<Box>::FOLDER + core::TypeName<Box>()).Get());
  }
  // Reads the part's own active flag, so a hidden parent does not turn the answer false.
  static bool Shown(const scene::Component* part) { return part->GetGameObject().ActiveSelf(); }

  std::shared_ptr<services::MediationAdsLocal> mediation = std::make_shared<services::MediationAdsLocal>();
  std::shared_ptr<services::InAppReviewLocal> review = std::make_shared<services::InAppReviewLocal>();
};

TEST_F(BoxesTest, AMissingTemplateIsLoggedAndOpensNothing) {
  core::LogCapture logged;
  // Create reports a missing template by returning null, so a caller has to check before using the
  // box. The path is the folder plus the type name.
  EXPECT_EQ(BaseBox<UnlistedBox>::Create(), nullptr);
  EXPECT_TRUE(logged.Contains("Prefabs/Boxes/UnlistedBox")) << "the path the box was looked for at";
}

TEST_F(BoxesTest, ABoxOpenedAndClosedInOneGoIsQueuedBeforeTheFrameAndReused) {
  WaittingBox* box = BaseBox<WaittingBox>::Create();
  ASSERT_NE(box, nullptr);
  box->Close();
  // No frame is played before these checks: Close has to hide and queue the box within the same
  // call, or the next Create would build a second one.
  EXPECT_FALSE(box->GetGameObject().ActiveSelf());
  EXPECT_EQ(Queued<WaittingBox>(), 1);
  EXPECT_EQ(BaseBox<WaittingBox>::Create(), box);
}

TEST_F(BoxesTest, ADestroyedBoxRunsItsCloseActionOnce) {
  int closes = 0;
  ConfirmBox* box = BaseBox<ConfirmBox>::Create();
  box->OnCloseBox = [&] { ++closes; };
  box->DestroyBox();
  // The count is read a frame later, so a second run of the action while the object is torn down
  // would show up as 2.
  Frames(1);
  EXPECT_EQ(closes, 1);
}

TEST_F(BoxesTest, AClosedBoxShownAgainIsNotHandedOutTwice) {
  ConfirmBox* box = BaseBox<ConfirmBox>::Create();
  box->Close();
  box->Show();
  EXPECT_TRUE(box->GetGameObject().ActiveSelf());
  // Show has to take the box back out of the queue. If it stayed there, the next Create would
  // return a box that is already on screen.
  EXPECT_EQ(Queued<ConfirmBox>(), 0);
  EXPECT_NE(BaseBox<ConfirmBox>::Create(), box);
  box->Close();
  // The second box is still open, so just the first one is waiting.
  EXPECT_EQ(Queued<ConfirmBox>(), 1);
}

TEST_F(BoxesTest, TheConfirmBoxShowsWhatEachMessageAsks) {
  struct Case {
    const char* name;
    std::function<void(ConfirmBox&)> ask;
    const char* yes;
    const char* no;  // null: hidden, whatever it says
    bool yesShown, noShown, closeShown, adsShown;
  };
  // The order of the rows matters, since they share one box. The ads icon turned on by the second
  // row must be off in the third, and the "Great" caption of the fourth must be "Yes" again in the
  // fifth. The last row shows that an update hides the close button, which a yes-no message alone
  // leaves visible, as in the first row.
  const std::vector<Case> cases = {
      {"yes-no, captions by default", [](ConfirmBox& b) { b.AddMessageYesNo("Quit?", "Leave the field"); }, "Yes",
       "No", true, true, true, false},
      {"yes-no, own captions, ads",
       [](ConfirmBox& b) { b.AddMessageYesNo("Reward", "Watch?", nullptr, nullptr, "Watch", "Skip", nullptr, true); },
       "Watch", "Skip", true, true, true, true},
      {"ok with an empty caption", [](ConfirmBox& b) { b.AddMessageOK("Saved", "", nullptr, ""); }, "Ok", nullptr, true,
       false, true, false},
      {"ok with its own caption", [](ConfirmBox& b) { b.AddMessageOK("Saved", "", nullptr, "Great"); }, "Great", nullptr,
       true, false, true, false},
      {"a message the caller closes", [](ConfirmBox& b) { b.AddMessage("Loading", "One moment"); }, "Yes", "No",
       false, false, false, false},
      {"an updated message", [](ConfirmBox& b) { b.AddMessageYesNo("Quit?")->AddMessageUpdate("Really?"); }, "Yes",
       "No", true, true, false, false},
  };
  // One pooled box for all, as in play: what a message leaves behind must not show in the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConfirmBox* box = BaseBox<ConfirmBox>::Create();
    ASSERT_NE(box, nullptr);
    // Turned on before each message, so a hidden close button afterwards is the message's own
    // doing and not a leftover of the previous row.
    box->ShowCloseButton(true);
    c.ask(*box);
    EXPECT_EQ(box->_yesText->text, c.yes);
    // A hidden no button may keep an old caption, so its text is compared just where the row names
    // one. The yes caption is compared even when its button is hidden.
    if (c.no) {
      EXPECT_EQ(box->_noText->text, c.no);
    }
    EXPECT_EQ(Shown(box->_yesButton.Get()), c.yesShown);
    EXPECT_EQ(Shown(box->_noButton.Get()), c.noShown);
    EXPECT_EQ(Shown(box->_closeButton.Get()), c.closeShown);
    EXPECT_EQ(Shown(box->adsIcon.Get()), c.adsShown);
    EXPECT_TRUE(box->blackGround->ActiveSelf());
    // Puts the box back in the pool, from where the next row's Create takes it.
    box->Close();
  }
}

TEST_F(BoxesTest, EitherConfirmButtonClosesFirstThenRunsItsOwnAction) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    std::vector<std::string> order;
    ConfirmBox* box = BaseBox<ConfirmBox>::Create();
    // The second round gets the same pooled box, so an action left over from the first would add
    // an extra entry to the list.
    box->AddMessageYesNo(
        "Quit?", "", [&] { order.push_back("yes"); }, [&] { order.push_back("no"); }, "", "",
        [&] { order.push_back("closed"); });
    (yes ? box->_yesButton : box->_noButton)->onClick.Invoke();
    // Comparing the whole list checks three things at once: the close action comes first, the
    // chosen action follows, and the other button's action does not run.
    EXPECT_EQ(order, (std::vector<std::string>{"closed", yes ? "yes" : "no"}));
    EXPECT_FALSE(box->GetGameObject().ActiveSelf());
  }
}

TEST_F(BoxesTest, EachConsentButtonTellsTheMediationItsAnswer) {
  for (const bool agree : {true, false}) {
    SCOPED_TRACE(agree ? "agree" : "no agree");
    // Starts from the opposite answer, so the final check passes only if the click really changed
    // it.
    mediation->consent = !agree;
    GDPRBox* box = BaseBox<GDPRBox>::Create();
    ASSERT_NE(box, nullptr);
    scene::GameObject& panel = box->mainPanel->GetGameObject();
    // The buttons are looked up by name among the panel's direct children. If none matches,
    // nothing is clicked, the consent keeps its opposite value and the check below fails.
    for (std::size_t i = 0; i < panel.ChildCount(); ++i) {
      if (panel.Child(i).Name() == (agree ? GDPRBox::AGREE_BUTTON : GDPRBox::NO_AGREE_BUTTON)) {
        panel.Child(i).GetComponent<ui::Button>()->onClick.Invoke();
      }
    }
    EXPECT_EQ(mediation->consent, agree);
    EXPECT_FALSE(box->GetGameObject().ActiveSelf());
  }
}

TEST_F(BoxesTest, EachStarCountHasItsWordsAndOthersKeepThePrevious) {
  const std::vector<std::string> words = {
      "Really sorry for the bad experience you had!",
      "Sorry for the bad experience, please give us a chance!",
      "Thank you for your feedback, we will do our best to provide a better experience in the future!",
      "Thank you for your feedback, we will try harder in the future!",
      "Thanks for your feedback, your actions motivate us a lot!",
  };
  ReviewInappBox* box = BaseBox<ReviewInappBox>::Create();
  ASSERT_NE(box, nullptr);
  for (int stars = 1; stars <= 5; ++stars) {
    box->RateStar(stars);
    EXPECT_EQ(box->Content->text, words[static_cast<std::size_t>(stars - 1)]) << stars << " stars";
  }
  // Sets a known text first, as the loop above ended on the five-star words. Two stars are index 1
  // in the list.
  box->RateStar(2);
  for (const int other : {0, 6, -1}) {
    box->RateStar(other);
    EXPECT_EQ(box->Content->text, words[1]) << other;
    // The count is kept as given, without clamping: 6 reads back as 6 and -1 as -1, although the
    // text does not change.
    EXPECT_EQ(box->CountingStars(), other);
  }
}

TEST_F(BoxesTest, FiveStarsAskForAReviewAndRememberItOnlyWhenTheRequestSucceeds) {
  struct Case {
    const char* name;
    int stars;  // 0: none chosen, the box's own five
    services::Answering answer;
    int requests, launches;
    bool remembered;
  };
  // Requests and launches are counted apart because a launch follows only a request that
  // succeeded: a failed one gives 1 and 0, while four stars give 0 and 0.
  const std::vector<Case> cases = {
      {"no choice is five", 0, services::Answering::Succeed(), 1, 1, true},
      {"five stars", 5, services::Answering::Succeed(), 1, 1, true},
      {"four stars", 4, services::Answering::Succeed(), 0, 0, false},
      {"a failed request", 5, services::Answering::Fail(), 1, 0, false},
      {"a request never answered", 5, services::Answering::Never(), 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A remembered review or a pooled box from one case must not decide the next, so both the
    // settings and the pool start empty.
    settings::OpenShared({});
    SimplePool::ClearPool();
    review->request = c.answer;
    review->requests = review->launches = 0;
    core::LogCapture logged;
    ReviewInappBox* box = BaseBox<ReviewInappBox>::Create();
    ASSERT_NE(box, nullptr);
    // With 0 the call is skipped, which leaves the box on the count it was created with.
    if (c.stars != 0) box->RateStar(c.stars);
    box->CallRate();
    EXPECT_FALSE(DataManager::IsReviewInappPopup()) << "not before the answer";
    Frames(3);
    EXPECT_EQ(review->requests, c.requests);
    EXPECT_EQ(review->launches, c.launches);
    EXPECT_EQ(DataManager::IsReviewInappPopup(), c.remembered);
    // Checks both directions: the error text must appear when the answer is not a success and be
    // absent otherwise. Four stars send no request but carry a succeeding answer, so no error is
    // expected there.
    EXPECT_EQ(logged.Contains("Erro Review Inapp ErrorUnknown"), !c.answer.succeeds);
    EXPECT_TRUE(box->GetGameObject().ActiveSelf()) << "the box stays open";
  }
}

TEST_F(BoxesTest, AFailedReviewRequestRunsTheErrorActionAndLaunchesNothing) {
  review->request = services::Answering::Fail();
  auto& controller = scene::GameObject::Create("Review").AddComponent<ReviewInAppController>();
  int errors = 0;
  bool launched = false;
  // Uses the controller without the rating box. The first action is for errors, the second for a
  // launch; the errors are counted so that a repeated call would fail the test.
  controller.ShowReview([&] { ++errors; }, [&] { launched = true; });
  Frames(3);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(launched);
  EXPECT_EQ(review->launches, 0);
}

}  // namespace
