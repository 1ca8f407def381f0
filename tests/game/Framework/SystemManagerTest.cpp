// The connectivity watchdog: every 20 s of game time, one no-internet box while offline, closed
// at the first check back online; and the day counted at quit.
#include "Framework/Scripts/Common/SystemManager.h"

#include <gtest/gtest.h>

#include "Framework/Scripts/Common/DataManager.h"
#include "FrameworkTest.h"
#include "engine/core/Platform.h"
#include "engine/net/Reachability.h"
#include "engine/scene/SceneObjects.h"
#include "support/LocalHttpServer.h"

namespace {

using support::LocalHttpServer;

constexpr int FRAMES_PER_CHECK = 1200;  // 20 s at 60 frames a second

class SystemManagerTest : public frameworktest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    net::Reachability::Pin(net::NetworkReachability::NotReachable);
  }
  // Frames until `showing` boxes are up (at most `limit`); how many it took, or -1.
  int FramesUntilShowing(int showing, int limit = 10) {
    for (int frames = 1; frames <= limit; ++frames) {
      Frames(1);
      if (BoxesShowing() == showing) return frames;
    }
    return -1;
  }
  static int BoxesShowing() {
    int showing = 0;
    for (NoInternetBox* box : scene::FindObjectsOfType<NoInternetBox>()) showing += box->GetGameObject().ActiveSelf();
    return showing;
  }
};

TEST_F(SystemManagerTest, OfflineTheBoxOpensAtTheFirstCheckAndStaysOne) {
  SystemManager& manager = SystemManager::Instance();
  Frames(FRAMES_PER_CHECK - 2);
  EXPECT_EQ(BoxesShowing(), 0);
  EXPECT_NE(FramesUntilShowing(1), -1);
  EXPECT_TRUE(manager.noInternetBox);
  Frames(FRAMES_PER_CHECK);
  EXPECT_EQ(BoxesShowing(), 1);
}

TEST_F(SystemManagerTest, BackOnlineTheBoxClosesAtTheNextCheckOnly) {
  LocalHttpServer check("/check", LocalHttpServer::Answer(204, ""));
  settings::Shared().SetString(SystemManager::CHECK_URL_KEY, check.Url("/check"));
  SystemManager& manager = SystemManager::Instance();
  Frames(FRAMES_PER_CHECK - 2);
  ASSERT_NE(FramesUntilShowing(1), -1);
  net::Reachability::Pin(net::NetworkReachability::ReachableViaLocalAreaNetwork);
  Frames(FRAMES_PER_CHECK - 10);
  EXPECT_EQ(BoxesShowing(), 1);
  EXPECT_TRUE(FramesUntil([] { return BoxesShowing() == 0; }));
  // The pool hands the same box back when the network goes again.
  const int firstBox = manager.noInternetBox->InstanceId();
  net::Reachability::Pin(net::NetworkReachability::NotReachable);
  Frames(FRAMES_PER_CHECK - 10);
  ASSERT_NE(FramesUntilShowing(1, 20), -1);
  EXPECT_EQ(manager.noInternetBox->InstanceId(), firstBox);
}

TEST_F(SystemManagerTest, ANetworkThatDoesNotAnswerCountsAsOfflineWithoutHoldingAFrame) {
  net::Reachability::Pin(net::NetworkReachability::ReachableViaLocalAreaNetwork);
  settings::Shared().SetString(SystemManager::CHECK_URL_KEY, "http://127.0.0.1:9/");
  SystemManager::Instance();
  Frames(FRAMES_PER_CHECK + 1);
  EXPECT_TRUE(FramesUntil([] { return BoxesShowing() == 1; }));
}

TEST_F(SystemManagerTest, PlayGameMarksTheRunAndQuitCountsTheDay) {
  SystemManager::PlayGame();
  EXPECT_TRUE(DataManager::InGame);
  SystemManager::Instance();
  Frames(1);
  core::Platform::Quitting().Invoke();
  EXPECT_EQ(DataManager::TotalDaysPlayed(), 2);
}

}  // namespace
