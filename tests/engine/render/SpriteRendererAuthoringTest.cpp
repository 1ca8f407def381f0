/*
 * Loads one-object JSON scenes and checks the SpriteRenderer component, or the error, that comes
 * out. SetUp points the scene loader at a temporary folder, registers the render bakers and makes
 * a registry filled from the real sprite folder the main one. Bake and LoadError then write the
 * scene file and load it into the fixture's world. The data folder and main registry are set
 * through static calls, so they have to be in place before a scene is loaded.
 */
#include "engine/render/SpriteRendererAuthoring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/render/RenderBakers.h"
#include "engine/render/SpriteRegistry.h"

namespace render {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

class SpriteRendererAuthoringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the path, so the tests of this fixture do not overwrite
    // one another's scene file.
    _folder = std::filesystem::temp_directory_path() /
              ("sprite_renderer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Opening an output stream does not create missing folders, so WriteScene needs Scenes to
    // exist already.
    std::filesystem::create_directories(_folder / "Scenes");
    ecs::SceneLoader::SetDataFolder(_folder);
    RegisterRenderBakers();
    sprites.LoadFolder(HH_DATA_DIR "/Sprites");
    SpriteRegistry::SetMain(&sprites);
  }
  void TearDown() override { std::filesystem::remove_all(_folder); }

  // Bakes one object carrying `renderer` and gives its component.
  SpriteRenderer Bake(const std::string& renderer) {
    WriteScene(renderer);
    ecs::SceneLoader::LoadScene(world, "Scenes/Field");
    return world.Query<SpriteRenderer>().Singleton<SpriteRenderer>();
  }
  // Gives the message of the DataError that the load threw, or an empty string when it succeeded;
  // the substring checks then fail and report the case. Exceptions of unrelated types pass through
  // to the test.
  std::string LoadError(const std::string& renderer) {
    WriteScene(renderer);
    try {
      ecs::SceneLoader::LoadScene(world, "Scenes/Field");
    } catch (const core::DataError& e) {
      return e.what();
    }
    return "";
  }
  // The text is spliced in as it stands, so it must be a complete JSON value. Opening the stream
  // truncates the file, which lets the error test write case after case, and the temporary stream
  // closes at the end of the statement, before the loader reads the file.
  void WriteScene(const std::string& renderer) {
    std::ofstream(_folder / "Scenes/Field.json")
        << R"({ "objects": [ { "name": "Gardener", "SpriteRenderer": )" + renderer + " } ] }";
  }

  // The registry is constructed from the texture bank, so the bank is declared first; members are
  // destroyed in reverse order and the bank goes after the registry.
  TextureBank textures;
  SpriteRegistry sprites{textures};
  ecs::World world{"sprite renderer bake"};

 private:
  std::filesystem::path _folder;
};

// Compares the atlas and the pixel rectangle, which together tell which picture was chosen.
void ExpectSameSprite(const Sprite& actual, const Sprite& expected) {
  EXPECT_EQ(actual.atlas, expected.atlas);
  EXPECT_EQ(actual.rect.x, expected.rect.x);
  EXPECT_EQ(actual.rect.y, expected.rect.y);
  EXPECT_EQ(actual.rect.width, expected.rect.width);
  EXPECT_EQ(actual.rect.height, expected.rect.height);
}

TEST_F(SpriteRendererAuthoringTest, BakesEveryFieldWithTheSpriteResolvedByName) {
  const SpriteRenderer renderer = Bake(
      R"({ "sprite": "potato_walk_2", "layer": "Unit", "order": 3, "color": [1, 0.5, 0.25, 0.75], "flipX": true })");
  ExpectSameSprite(renderer.sprite, sprites.Get("potato_walk_2"));
  EXPECT_EQ(renderer.layer, SortingLayers::Named("Unit"));
  EXPECT_EQ(renderer.orderInLayer, 3);
  EXPECT_EQ(renderer.color, float4(1.0f, 0.5f, 0.25f, 0.75f));
  EXPECT_TRUE(renderer.flipX);
  // The JSON does not mention enabled, so this is the value a baked renderer starts with.
  EXPECT_TRUE(renderer.enabled);
}

TEST_F(SpriteRendererAuthoringTest, OnlyTheSpriteIsRequired) {
  const SpriteRenderer renderer = Bake(R"({ "sprite": "bg_grass_0" })");
  ExpectSameSprite(renderer.sprite, sprites.Get("bg_grass_0"));
  EXPECT_EQ(renderer.layer, SortingLayers::Named("Default"));
  EXPECT_EQ(renderer.orderInLayer, 0);
  EXPECT_EQ(renderer.color, float4(1.0f));
  EXPECT_FALSE(renderer.flipX);
}

TEST_F(SpriteRendererAuthoringTest, WithoutARegistryTheSpriteStaysEmpty) {
  // SetUp has already set a registry, so it is taken away before the bake. With none set, the name
  // is not looked up and an unknown sprite is no error, while the layer is still resolved.
  SpriteRegistry::SetMain(nullptr);
  const SpriteRenderer renderer = Bake(R"({ "sprite": "no_such_sprite", "layer": "Effect" })");
  EXPECT_FALSE(renderer.sprite.IsValid());
  EXPECT_EQ(renderer.layer, SortingLayers::Named("Effect"));
}

// One case per kind of mistake: unknown name, missing field, wrong length, value out of range,
// wrong number type and misspelt field. The message must carry the file, the full path of the
// field and the problem. Elements count from zero, so the 2 in [1, 1, 2, 1] is reported as
// objects[0].SpriteRenderer.color[2].
TEST_F(SpriteRendererAuthoringTest, BadFieldsFailTheLoadNamingTheFileAndField) {
  struct Case {
    const char* renderer;
    const char* field;
    const char* problem;
  };
  const Case cases[] = {
      {R"({ "sprite": "player_idle_9" })", "SpriteRenderer.sprite", "unknown sprite 'player_idle_9'"},
      {R"({ "layer": "Unit" })", "SpriteRenderer.sprite", "missing"},
      {R"({ "sprite": "player_idle_0", "layer": "Units" })", "SpriteRenderer.layer", "unknown sorting layer 'Units'"},
      {R"({ "sprite": "player_idle_0", "color": [1, 1, 1] })", "SpriteRenderer.color", "[r, g, b, a]"},
      {R"({ "sprite": "player_idle_0", "color": [1, 1, 2, 1] })", "SpriteRenderer.color[2]", "within 0 .. 1"},
      {R"({ "sprite": "player_idle_0", "order": 1.5 })", "SpriteRenderer.order", "integer"},
      {R"({ "sprite": "player_idle_0", "flipx": true })", "SpriteRenderer.flipx", "unknown field flipx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.renderer);
    EXPECT_THAT(LoadError(c.renderer),
                AllOf(HasSubstr("Scenes/Field.json"), HasSubstr(std::string("objects[0].") + c.field),
                      HasSubstr(c.problem)));
    // A failed load leaves no entity behind, which also lets the next case use the same world.
    EXPECT_EQ(world.EntityCount(), 0u);
  }
}

}  // namespace
}  // namespace render
