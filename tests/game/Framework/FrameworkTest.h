#pragma once
// A frame loop with the scene layer, fresh in-memory stored settings, no pools and no box
// templates but the game's own; and a way to play frames until an answer from a worker lands.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "Framework/CommonFeatures/BoxTemplates.h"
#include "Framework/CommonFeatures/SimplePool.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/settings/SharedSettings.h"

namespace frameworktest {

class FrameworkTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterBoxTemplates();
  }
  // Frames, with short real pauses between them, until `done` holds or a few seconds pass.
  bool FramesUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
};

}  // namespace frameworktest
