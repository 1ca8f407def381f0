/*
 * Bakes one-object scenes with a "Trail" block and checks the resulting render::Trail component,
 * or the error text when the block is bad. Each test wraps its JSON with Object() and passes it to
 * the scene folder, which writes the file and loads it into the fixture's world.
 */
#include "Gameplay/Scripts/Authoring/TrailAuthoring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ecs/Query.h"
#include "tests/game/Animation/SceneFolder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class TrailAuthoringTest : public testing::Test {
 protected:
  // The baker is registered under the key used in the scene's JSON, before a test body loads
  // anything.
  TrailAuthoringTest() { ecs::BakerRegistry::Instance().Add<TrailBaker>("Trail"); }

  static std::string Object(const std::string& trail) { return R"({ "name": "Rocket", "Trail": )" + trail + " }"; }

  SceneFolder scene;
  ecs::World world{"trail bake"};
};

TEST_F(TrailAuthoringTest, AttachesTheEnginesTrailWithTheGivenLook) {
  scene.Load(world, Object(R"({ "time": 0.5, "startWidth": 0.4, "endWidth": 0.1, "color": [1, 0.5, 0, 0.8] })"));
  const render::Trail& trail = world.Query<render::Trail>().Singleton<render::Trail>();
  EXPECT_EQ(trail.time, 0.5f);
  EXPECT_EQ(trail.startWidth, 0.4f);
  EXPECT_EQ(trail.endWidth, 0.1f);
  EXPECT_EQ(trail.color, float4(1.0f, 0.5f, 0.0f, 0.8f));
  EXPECT_TRUE(trail.Points().empty());
}

TEST_F(TrailAuthoringTest, MissingFieldsKeepTheEngineDefaults) {
  scene.Load(world, Object("{}"));
  const render::Trail& trail = world.Query<render::Trail>().Singleton<render::Trail>();
  // Comparing with a default-constructed Trail keeps the test valid when the engine's defaults
  // change.
  const render::Trail defaults;
  EXPECT_EQ(trail.time, defaults.time);
  EXPECT_EQ(trail.startWidth, defaults.startWidth);
  EXPECT_EQ(trail.endWidth, defaults.endWidth);
  EXPECT_EQ(trail.color, defaults.color);
}

TEST_F(TrailAuthoringTest, BadFieldsFailTheLoadNamingTheFileAndField) {
  struct Case {
    const char* trail;
    const char* field;
  };
  // One case each for a value out of range, a wrong type, a bad array element (index 3 is the
  // fourth colour component) and an unknown key.
  for (const Case& c : {Case{R"({ "time": -1 })", "Trail.time"}, Case{R"({ "startWidth": "wide" })", "Trail.startWidth"},
                        Case{R"({ "color": [1, 1, 1, 1.5] })", "Trail.color[3]"},
                        Case{R"({ "width": 0.2 })", "Trail.width: unknown field width"}}) {
    SCOPED_TRACE(c.trail);
    // LoadError() returns "" when the load succeeds, so an accepted bad field fails both substring
    // checks.
    EXPECT_THAT(scene.LoadError(world, Object(c.trail)),
                AllOf(HasSubstr("Scenes/Field.json"), HasSubstr(std::string("objects[0].") + c.field)));
  }
}

}  // namespace
