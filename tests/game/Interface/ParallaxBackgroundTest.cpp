// The background tile follows the run world's camera in whole tile lengths, in the step the
// camera moved; with no world it stays put.
#include "Gameplay/Scripts/Interface/Other/ParallaxBackground.h"

#include <gtest/gtest.h>

#include "engine/ecs/DefaultWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneTestSupport.h"

namespace {

class ParallaxBackgroundTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    tile = &scene::GameObject::Create("Background").AddComponent<ParallaxBackground>();
  }
  float3 Tile() const { return tile->GetGameObject().transform.localPosition; }

  ParallaxBackground* tile = nullptr;
};

TEST_F(ParallaxBackgroundTest, TheTileJumpsAWholeLengthOnceTheWorldsCameraIsALengthPastIt) {
  Frames(2);
  EXPECT_EQ(Tile(), float3(0.0f)) << "no world yet";
  render::Camera& camera = ecs::DefaultWorld::Get().Singleton<render::Camera>();
  camera.position = float3(12.5f, -21.5f, -10.0f);
  Frames(2);
  EXPECT_EQ(Tile(), float3(12.0f, -21.0f, 0.0f));
  camera.position = float3(13.0f, -20.0f, -10.0f);
  Frames(2);
  EXPECT_EQ(Tile(), float3(12.0f, -21.0f, 0.0f)) << "within a length of the tile";
}

}  // namespace
