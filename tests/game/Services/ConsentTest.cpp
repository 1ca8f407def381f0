// The consent flow over the local consent stand-in: when advertising starts, and that it
// starts at most once.
#include "Framework/Scripts/Services/UMPAdmob.h"

#include "Framework/Scripts/Common/RegisterMonoService.h"
#include "Framework/Scripts/Services/AdmobAppOpenService.h"
#include "ServicesFixture.h"

namespace servicestest {
namespace {

using services::Answering;

class ConsentTest : public ServicesTest {
 protected:
  // Advertising counts as started once an app-open service exists, so a run in which the flow
  // holds it back finds null here.
  bool AdsStarted() const { return AdmobAppOpenService::Existing() != nullptr; }
  int ErrorLinesContaining(const std::string& fragment) {
    int n = 0;
    // Adds the comparison's true or false as 1 or 0, so an entry counts once however often it
    // holds the fragment.
    for (const auto& e : logs.Entries()) n += e.level == core::LogLevel::Error && e.text.find(fragment) != std::string::npos;
    return n;
  }
};

TEST_F(ConsentTest, AdvertisingStartsOnlyWhenTheFlowAllowsIt) {
  // Each row scripts the two answers and the player's choice. A failed request or a failed form
  // still starts advertising; a declined form or a request that never answers does not. The
  // declined row shows one form and expects started to be false, while the failed request shows
  // none and expects it to be true.
  const struct {
    const char* name;
    Answering update;
    Answering form;
    bool required;
    bool agree;
    bool started;
    int formsShown;
  } cases[] = {
      {"the request fails", Answering::Fail(), Answering::Succeed(), true, true, true, 0},
      {"a required form, agreed", Answering::Succeed(), Answering::Succeed(), true, true, true, 1},
      {"a required form, declined", Answering::Succeed(), Answering::Succeed(), true, false, false, 1},
      {"not required", Answering::Succeed(), Answering::Succeed(), false, true, true, 0},
      {"the form fails", Answering::Succeed(), Answering::Fail(), true, true, true, 0},
      {"the request never answers", Answering::Never(), Answering::Succeed(), true, true, false, 0},
      {"the request answers twice", Answering::Twice(), Answering::Succeed(), false, true, true, 0},
      {"the form is slow", Answering::Succeed(), Answering::Slow(2.0f), true, true, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before the answers are set: it runs SetUp again, which builds new consent and
    // presenter objects, and answers given to the old ones would be lost.
    StartAgain();
    consent->update = c.update;
    consent->form = c.form;
    consent->consentRequired = c.required;
    consentPresenter->agree = c.agree;
    RegisterMonoService<UMPAdmob>();
    // Four seconds outlast the slow form's two, so the last row has finished by the time it is
    // checked.
    Seconds(4.0f);
    EXPECT_EQ(AdsStarted(), c.started);
    EXPECT_EQ(Singleton<AdsManager>::Instance().Initialised(), c.started);
    EXPECT_EQ(consentPresenter->shown, c.formsShown);
    EXPECT_LE(mediation->validations, 1) << "the mediation service starts at most once";
  }
}

TEST_F(ConsentTest, AFailedRequestStartsAdsBeforeItsErrorLineAndAFormErrorAfterIt) {
  consent->update = Answering::Fail();
  RegisterMonoService<UMPAdmob>();
  // Drops whatever registration itself wrote, so the lines checked below come from the two frames
  // that follow.
  logs.Clear();
  Frames(2);
  EXPECT_TRUE(AdsStarted());
  EXPECT_EQ(ErrorLinesContaining("UMP Error 1 "), 1);
  EXPECT_TRUE(logs.Contains("aaaaa ConsentInformation UNKNOWN"));
  std::vector<std::string> order;
  // Keeps just the two kinds of line whose order matters, cut to five characters: "Start load
  // Banner Ad" becomes "Start" and "UMP Error 1" becomes "UMP E". A repeat of either would
  // lengthen the list and fail the comparison.
  for (const auto& e : logs.Entries()) {
    if (e.text.starts_with("Start load Banner Ad") || e.text.starts_with("UMP Error 1")) order.push_back(e.text.substr(0, 5));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Start", "UMP E"})) << "advertising starts before the error line";

  StartAgain();
  consent->form = Answering::Fail();
  RegisterMonoService<UMPAdmob>();
  Frames(4);
  EXPECT_EQ(ErrorLinesContaining("UMP Error The consent form could not be loaded"), 1);
  EXPECT_TRUE(AdsStarted());
}

TEST_F(ConsentTest, AnAnsweredFormIsNotShownAgainInTheNextRun) {
  RegisterMonoService<UMPAdmob>();
  Seconds(1.0f);
  ASSERT_EQ(consentPresenter->shown, 1);
  // The next run gets a new consent service but keeps the same presenter, so the shown count
  // carries on from 1 and a second form would make it 2.
  auto next = std::make_shared<services::ConsentFormLocal>(consentPresenter);
  consent = next;
  // The outside services were handed over with the old pointer, so assigning the member is not
  // enough; the set must be handed over again before registration.
  Bundle();
  RegisterMonoService<UMPAdmob>();
  Seconds(1.0f);
  EXPECT_EQ(consentPresenter->shown, 1);
  EXPECT_TRUE(logs.Contains("UMP Request Ads"));
}

TEST_F(ConsentTest, ASecondRegistrationOfASingletonServiceReturnsTheOneThatSurvives) {
  AdmobAppOpenService& first = RegisterMonoService<AdmobAppOpenService>();
  AdmobAppOpenService& second = RegisterMonoService<AdmobAppOpenService>();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.GetGameObject().Name(), "AdmobAppOpenService");
  // The count is taken after a frame has run, when just one component may be left in the scene.
  Frames(1);
  EXPECT_EQ(scene::FindObjectsOfType<AdmobAppOpenService>().size(), 1u);
}

}  // namespace
}  // namespace servicestest
