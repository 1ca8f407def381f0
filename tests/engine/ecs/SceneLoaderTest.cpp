/*
 * Checks the path from JSON scene files to entities. The fixture writes scenes and templates into
 * a temporary data folder and registers three small bakers; the loader matches the component keys
 * of an object to a baker, reads the authoring struct and lets Bake add the runtime components.
 * Synchronous loading throws on bad data and leaves the world empty, while asynchronous loading
 * lands during an update and reports failure through the log and SceneState.
 */
#include "engine/ecs/SceneLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "tests/engine/ecs/TestComponents.h"

using ecs::Entity;
using ecs::SceneLoader;
using ecs::World;

namespace {

struct UnitAuthoring {
  float maxHealth;
  float speed;
  std::string bullet;  // template path, optional

  // maxHealth is required and must lie in 1 to 10000, so leaving it out or giving 0 is an error,
  // while speed and bullet fall back to defaults.
  static UnitAuthoring Read(const core::DataReader& d) {
    return UnitAuthoring{d.FloatInRange("maxHealth", 1.0f, 10000.0f), d.Float("speed", 0.0f), d.String("bullet", "")};
  }
};

class UnitBaker final : public ecs::Baker<UnitAuthoring> {
  void Bake(const UnitAuthoring& a, ecs::BakeContext& ctx) const override {
    ctx.AddComponent(Health{a.maxHealth});
    ctx.AddComponent(Speed{a.speed});
    // GetTemplate turns a path into the entity of a baked template. Units without a bullet get no
    // Target at all, which the tests rely on to tell the player from the potato.
    if (!a.bullet.empty()) ctx.AddComponent(Target{ctx.GetTemplate(a.bullet)});
  }
};

struct SpawnerAuthoring {
  // Kept as a reader, not a string, so that a failed template lookup can name the field it came
  // from, as in "objects[0].SpawnerAuthoring.enemy".
  core::DataReader enemy;
  static SpawnerAuthoring Read(const core::DataReader& d) { return SpawnerAuthoring{d["enemy"]}; }
};

class SpawnerBaker final : public ecs::Baker<SpawnerAuthoring> {
  void Bake(const SpawnerAuthoring& a, ecs::BakeContext& ctx) const override {
    ctx.AddComponent(Target{ctx.GetTemplate(a.enemy)});
    ctx.AddComponent(Label{"spawner"});
  }
};

// Every field optional, as many components are.
struct TagAuthoring {
  std::string text;
  // With no required field, a value such as 7 or null could pass as an object full of defaults;
  // the bad-scene cases check that it is rejected instead.
  static TagAuthoring Read(const core::DataReader& d) { return TagAuthoring{d.String("text", "tag")}; }
};

class TagBaker final : public ecs::Baker<TagAuthoring> {
  void Bake(const TagAuthoring& a, ecs::BakeContext& ctx) const override { ctx.AddComponent(Label{a.text}); }
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests running at the same time in separate processes
    // do not overwrite or delete each other's files.
    _folder = std::filesystem::temp_directory_path() /
              ("ecs_scenes_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(_folder / "Prefabs" / "Enemies");
    std::filesystem::create_directories(_folder / "Scenes");
    SceneLoader::SetDataFolder(_folder);
    ecs::BakerRegistry::Instance().Add<UnitBaker>("UnitAuthoring");
    ecs::BakerRegistry::Instance().Add<SpawnerBaker>("SpawnerAuthoring");
    ecs::BakerRegistry::Instance().Add<TagBaker>("TagAuthoring");
    Write("Prefabs/Bullet", R"({ "name": "Bullet", "UnitAuthoring": { "maxHealth": 1 } })");
    Write("Prefabs/Enemies/Potato", R"({ "name": "Potato", "scale": 2,
        "UnitAuthoring": { "maxHealth": 30, "speed": 1.5, "bullet": "Prefabs/Bullet" },
        "children": [ { "name": "Warning", "active": false, "position": [0, 1, 0] } ] })");
  }
  void TearDown() override { std::filesystem::remove_all(_folder); }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    std::ofstream(_folder / (name + ".json")) << text;
  }

  std::filesystem::path _folder;
};

constexpr const char* GOOD_SCENE = R"({ "objects": [
  { "name": "Player", "position": [1, 2, 0], "UnitAuthoring": { "maxHealth": 100, "speed": 5 } },
  { "name": "GameControl", "SpawnerAuthoring": { "enemy": "Prefabs/Enemies/Potato" } } ] })";

}  // namespace

TEST_F(SceneLoaderTest, ObjectsAndTheirTemplatesAreBaked) {
  Write("Scenes/Chapter0", GOOD_SCENE);
  World world("test");
  const Entity scene = SceneLoader::LoadScene(world, "Scenes/Chapter0");
  EXPECT_TRUE(SceneLoader::IsSceneLoaded(world, scene));

  // The player and the bullet template both have Health and Speed without Target, but the query
  // skips templates, which leaves one match.
  const Entity player = world.Query<Health, Speed>().Without<Target>().SingletonEntity();
  EXPECT_EQ(world.GetComponent<Health>(player).value, 100.0f);
  EXPECT_EQ(world.GetComponent<ecs::LocalTransform>(player).position, float3(1, 2, 0));

  // The spawner is the one live entity with both Label and Target, so its Target leads to the
  // potato template, and the potato's own Target leads on to the bullet.
  const Entity potato = world.Query<Label, Target>().Singleton<Target>().entity;
  EXPECT_TRUE(world.HasComponent<ecs::Prefab>(potato));
  EXPECT_EQ(world.GetComponent<Speed>(potato).value, 1.5f);
  EXPECT_EQ(world.GetComponent<ecs::LocalTransform>(potato).scale, 2.0f);
  const Entity bullet = world.GetComponent<Target>(potato).entity;
  EXPECT_TRUE(world.HasComponent<ecs::Prefab>(bullet));
  const Entity warning = world.GetComponent<ecs::Child>(potato).children.at(0);
  // The template mark must reach the children as well, or the inactive child would count as a live
  // entity. Its "active": false shows up separately as Disabled.
  EXPECT_TRUE(world.HasComponent<ecs::Prefab>(warning));
  EXPECT_TRUE(world.HasComponent<ecs::Disabled>(warning));

  // A copy of the template is live, and its child stays switched off.
  const Entity copy = world.Instantiate(potato);
  // The player and the new copy match; the template itself still does not, and the copied child
  // has no Health.
  EXPECT_EQ((world.Query<Health, Speed>().Count()), 2u);
  EXPECT_TRUE(world.HasComponent<ecs::Disabled>(world.GetComponent<ecs::Child>(copy).children.at(0)));
}

TEST_F(SceneLoaderTest, BadSceneFailsNamingFileAndFieldAndKeepsNothing) {
  struct Case {
    const char* scene;
    const char* field;  // expected in the message
  };
  // Each fragment gives the full path to the faulty value, with array indices. The third scene has
  // a valid object ahead of the bad one, so its entity must be removed again when the load fails.
  const Case cases[] = {
      {R"({ "objects": [ { "UnitAuthoring": { "speed": 5 } } ] })", "objects[0].UnitAuthoring.maxHealth: missing"},
      {R"({ "objects": [ { "UnitAuthoring": { "maxHealth": "lots" } } ] })", "objects[0].UnitAuthoring.maxHealth"},
      {R"({ "objects": [ {}, { "UnitAuthoring": { "maxHealth": 0 } } ] })", "objects[1].UnitAuthoring.maxHealth: 0 is outside"},
      {R"({ "objects": [ { "Mystery": {} } ] })", "objects[0].Mystery: no baker"},
      {R"({ "objects": [ { "position": [1, 2] } ] })", "objects[0].position"},
      {R"({ "objects": [ { "SpawnerAuthoring": { "enemy": "Prefabs/Enemies/Nope" } } ] })",
       "objects[0].SpawnerAuthoring.enemy: no template Prefabs/Enemies/Nope"},
      {R"({ "objects": [ { "TagAuthoring": 7 } ] })", "objects[0].TagAuthoring: expected an object"},
      {R"({ "objects": [ { "TagAuthoring": null } ] })", "objects[0].TagAuthoring: expected an object"},
      {R"({ "objects": [ { "TagAuthoring": "big" } ] })", "objects[0].TagAuthoring: expected an object"},
      {R"({ "objects": [ { "children": [ { "TagAuthoring": [] } ] } ] })",
       "objects[0].children[0].TagAuthoring: expected an object"},
      {R"({ "things": [] })", "objects: missing"},
      {R"({ "objects": [ )", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Write("Scenes/Bad", c.scene);
    World world("test");
    try {
      SceneLoader::LoadScene(world, "Scenes/Bad");
      // Reached when LoadScene did not throw. The macro records a failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const core::DataError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("Bad.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
    EXPECT_EQ(world.EntityCount(), 0u);
  }
}

TEST_F(SceneLoaderTest, AsyncLoadLandsOnTheNextUpdate) {
  Write("Scenes/Chapter0", GOOD_SCENE);
  World world("test");
  const Entity scene = SceneLoader::LoadSceneAsync(world, "Scenes/Chapter0");
  // The scene entity is returned at once as a handle to ask about progress; the objects appear
  // during the next update.
  EXPECT_FALSE(SceneLoader::IsSceneLoaded(world, scene));
  EXPECT_EQ(world.Query<Health>().Count(), 0u);
  world.Update(0.0f);
  EXPECT_TRUE(SceneLoader::IsSceneLoaded(world, scene));
  EXPECT_EQ(world.Query<Health>().Count(), 1u);

  // Must be in place before the update, since that is when the missing file is noticed. No
  // exception reaches the caller here, and the scene entity stays so that its failed flag can be
  // read.
  core::LogCapture capture;
  const Entity missing = SceneLoader::LoadSceneAsync(world, "Scenes/Missing");
  world.Update(0.0f);
  EXPECT_FALSE(SceneLoader::IsSceneLoaded(world, missing));
  EXPECT_TRUE(world.GetComponent<ecs::SceneState>(missing).failed);
  EXPECT_TRUE(capture.Contains("Missing.json: cannot be read"));
}
