#pragma once
// A frame loop with the scene layer and the tween step, and a plain float to tween on an object.
#include "engine/scene/SceneTestSupport.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

class TweenTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    tween::Tweens::Attach(*app);
    owner = &scene::GameObject::Create("Owner");
  }
  // A linear tween of `value` from `from` to `to` on `owner`.
  tween::TweenHandle Linear(float from, float to, float duration) {
    return tween::Tweens::FromTo<float>(*owner, from, to, duration, [this](const float& v) { value = v; })
        .SetEase(tween::Ease::Linear);
  }
  // Steps the tweens alone by whole seconds of both real and scaled time.
  static void Step(float seconds) { tween::Tweens::Advance(seconds, seconds); }

  scene::GameObject* owner = nullptr;
  float value = -1.0f;
};

}  // namespace tweentest
