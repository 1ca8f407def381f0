/*
 * Bakes small scene documents through AnimationFBFBaker and checks the components, or the error,
 * that come out. The fixture registers the baker and makes its sprite registry the main one; each
 * test wraps an animation description in an object, loads it through SceneFolder and inspects the
 * world. The bad-entry cases also check that a failed load leaves no entities.
 */
#include "Gameplay/Scripts/Authoring/AnimationFBFAuthoring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/AnimationFBFSpriteHolder.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "engine/render/TextureBank.h"
#include "tests/game/Animation/SceneFolder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class AnimationFBFAuthoringTest : public testing::Test {
 protected:
  AnimationFBFAuthoringTest() {
    // The name is the key under which scene objects carry their animation data, as Object writes
    // it.
    ecs::BakerRegistry::Instance().Add<AnimationFBFBaker>("AnimationFBF");
    sprites.LoadFolder(HH_DATA_DIR "/Sprites");
    // Set before a test loads anything, because the baker resolves sprite names through the main
    // registry.
    render::SpriteRegistry::SetMain(&sprites);
  }

  // The text is pasted in as it stands, so it has to be a complete JSON value.
  static std::string Object(const std::string& animation) {
    return R"({ "name": "Potato", "AnimationFBF": )" + animation + " }";
  }

  SceneFolder scene;
  render::TextureBank textures;
  render::SpriteRegistry sprites{textures};
  ecs::World world{"animation bake"};
};

// Walk leaves out framePerSec and isLoop, which shows their defaults of 12 and true; Dead sets
// both to something else.
constexpr const char* POTATO = R"({ "isEffect": true, "animationData": [
    { "animName": "Walk", "sprites": ["potato_walk_0", "potato_walk_1"] },
    { "animName": "Dead", "sprites": ["potato_dead_0", "potato_dead_1", "potato_dead_2"], "framePerSec": 8,
      "isLoop": false } ] })";

TEST_F(AnimationFBFAuthoringTest, BakesTheEntriesWithTheirSpritesResolvedAndAFreshState) {
  scene.Load(world, Object(POTATO));
  const ecs::Entity e = world.Query<AnimationFBFProperties, AnimationFBFSpriteHolder>().SingletonEntity();

  const AnimationFBFProperties& anim = world.GetComponent<AnimationFBFProperties>(e);
  EXPECT_TRUE(anim.isEffect);
  EXPECT_EQ(anim.animNo, 0);
  EXPECT_EQ(anim.countTime, 0.0f);
  EXPECT_EQ(anim.countFrame, 0);
  EXPECT_TRUE(anim.animName.IsEmpty());
  // Together with the empty name above, this means a baked entity starts with no animation asked
  // for.
  EXPECT_EQ(anim.isChange, AnimationFBFProperties::NO_REQUEST);
  EXPECT_EQ(anim.countTimeTempAnim, 0.0f);
  EXPECT_FALSE(anim.isCompleteTempAnim);

  const auto& entries = *world.GetComponent<AnimationFBFSpriteHolder>(e).animationData;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].animName, "Walk");
  EXPECT_EQ(entries[0].framePerSec, 12);
  EXPECT_TRUE(entries[0].isLoop);
  EXPECT_EQ(entries[1].animName, "Dead");
  EXPECT_EQ(entries[1].framePerSec, 8);
  EXPECT_FALSE(entries[1].isLoop);
  for (const AnimationFBFData& entry : entries) {
    // Asserted rather than expected, since the loop below indexes frames by sprite position.
    ASSERT_EQ(entry.frames.size(), entry.sprites.size());
    for (std::size_t i = 0; i < entry.sprites.size(); ++i) {
      const render::Sprite& expected = sprites.Get(entry.sprites[i]);
      EXPECT_EQ(entry.frames[i].atlas, expected.atlas) << entry.sprites[i];
      EXPECT_EQ(entry.frames[i].rect.x, expected.rect.x) << entry.sprites[i];
      EXPECT_EQ(entry.frames[i].rect.y, expected.rect.y) << entry.sprites[i];
    }
  }
}

// Compares the handles, not the contents: a copy holding its own equal entries would fail.
TEST_F(AnimationFBFAuthoringTest, CopiesOfABakedObjectShareItsEntries) {
  scene.Load(world, Object(POTATO));
  const ecs::Entity baked = world.Query<AnimationFBFSpriteHolder>().SingletonEntity();
  const ecs::Entity copy = world.Instantiate(baked);
  EXPECT_EQ(world.GetComponent<AnimationFBFSpriteHolder>(copy).animationData,
            world.GetComponent<AnimationFBFSpriteHolder>(baked).animationData);
}

// With no main registry, unknown names are accepted and each still gets a frame, so the count
// stays 2. With one set, an unknown name fails the load, as the bad-entry test shows.
TEST_F(AnimationFBFAuthoringTest, WithoutARegistryTheFramesAreEmptySprites) {
  render::SpriteRegistry::SetMain(nullptr);
  scene.Load(world, Object(R"({ "animationData": [ { "animName": "Walk", "sprites": ["not_drawn_yet", "x"] } ] })"));
  const auto& entry = world.Query<AnimationFBFSpriteHolder>().Singleton<AnimationFBFSpriteHolder>().animationData->at(0);
  ASSERT_EQ(entry.frames.size(), 2u);
  EXPECT_FALSE(entry.frames[0].IsValid());
  EXPECT_FALSE(world.Query<AnimationFBFProperties>().Singleton<AnimationFBFProperties>().isEffect);
}

// An empty list and a missing one are treated alike: the object is still baked with its transform
// but gets neither animation component, even though isEffect is given.
TEST_F(AnimationFBFAuthoringTest, AnEmptyListLeavesTheObjectUnanimated) {
  for (const char* animation : {R"({ "isEffect": true, "animationData": [] })", R"({ "isEffect": true })"}) {
    SCOPED_TRACE(animation);
    // A new world for each case, so the first case's object does not add to the second's counts.
    ecs::World fresh("unanimated");
    scene.Load(fresh, Object(animation));
    EXPECT_EQ(fresh.Query<ecs::LocalTransform>().Count(), 1u);
    EXPECT_EQ(fresh.Query<AnimationFBFProperties>().Count(), 0u);
    EXPECT_EQ(fresh.Query<AnimationFBFSpriteHolder>().Count(), 0u);
  }
}

// Each case breaks a single rule, so the message can be tied to it.
TEST_F(AnimationFBFAuthoringTest, ABadEntryFailsTheLoadNamingTheFileAndTheEntry) {
  struct Case {
    const char* entry;
    const char* problem;
  };
  // The rates 0 and 61 sit just outside both ends of the allowed 1 to 60. The long name is exactly
  // 30 bytes, one more than the longest accepted.
  const Case cases[] = {
      {R"({ "animName": "Run", "sprites": [] })", "sprites is empty"},
      {R"({ "animName": "Run", "sprites": ["potato_walk_0"], "framePerSec": 0 })", "framePerSec 0 is outside 1 to 60"},
      {R"({ "animName": "Run", "sprites": ["potato_walk_0"], "framePerSec": 61 })", "framePerSec 61 is outside 1 to 60"},
      {R"({ "animName": "Run", "sprites": ["potato_walk_0", "potato_run_0"] })", "sprites[1]: unknown sprite 'potato_run_0'"},
      {R"({ "animName": "ThirtyBytesOfNameAreOneTooMany", "sprites": ["potato_walk_0"] })", "animName is 30 bytes"},
      {R"({ "animName": "Run", "sprite": ["potato_walk_0"] })", "sprites: missing"},
      {R"({ "animName": "Run", "sprites": ["potato_walk_0"], "isLop": true })", "isLop: unknown field"},
      {R"({ "sprites": ["potato_walk_0"] })", "animName: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // A valid Walk entry goes first, so the broken one is at index 1 and the message has to name
    // the right entry rather than just the first.
    const std::string animation =
        R"({ "animationData": [ { "animName": "Walk", "sprites": ["potato_walk_0"] }, )" + std::string(c.entry) + " ] }";
    EXPECT_THAT(scene.LoadError(world, Object(animation)),
                AllOf(HasSubstr("Scenes/Field.json"), HasSubstr("objects[0].AnimationFBF"),
                      HasSubstr("animationData[1]"), HasSubstr(c.problem)));
    // The world is shared by all the cases, so this also shows that the next one starts empty. The
    // valid Walk entry must not leave a half-baked object behind.
    EXPECT_EQ(world.EntityCount(), 0u);
  }
}

}  // namespace
