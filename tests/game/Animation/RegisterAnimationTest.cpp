/*
 * Runs the animation code end to end: sprites are loaded from the data folder, RegisterAnimation()
 * is called, the system registry makes a world, and a JSON scene is baked into it. The sprite
 * lookup and the registration come before the world and the load that depend on them. Results are
 * read back from the entities' SpriteRenderer components.
 */
#include "Gameplay/Scripts/Systems/Base/RegisterAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "Gameplay/Scripts/Systems/Base/AnimationFBFSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureBank.h"
#include "engine/render/Trail.h"
#include "tests/game/Animation/SceneFolder.h"

namespace {

// A baked scene animates: the player walks through its idle frames, the effect plays once and goes.
TEST(RegisterAnimationTest, ABakedSceneAnimatesItsSpritesAndRemovesItsEffects) {
  SceneFolder scene;
  render::TextureBank textures;
  render::SpriteRegistry sprites(textures);
  sprites.LoadFolder(HH_DATA_DIR "/Sprites");
  render::SpriteRegistry::SetMain(&sprites);
  RegisterAnimation();
  {
    // This block ends the world before the sprites, textures and scene folder declared above it
    // are destroyed.
    std::unique_ptr<ecs::World> world = ecs::SystemRegistry::Instance().CreateWorld("animated");
    ASSERT_NE(world->TryGetExistingSystem<AnimationFBFSystem>(), nullptr);
    scene.Load(*world, R"(
      { "name": "Player", "SpriteRenderer": { "sprite": "player_idle_0", "layer": "Unit" }, "Trail": { "time": 0.2 },
        "AnimationFBF": { "animationData": [ { "animName": "Idle", "sprites": ["player_idle_0", "player_idle_1"],
                                               "framePerSec": 60 } ] } },
      { "name": "Burst", "SpriteRenderer": { "sprite": "exp_orb_0" },
        "AnimationFBF": { "isEffect": true, "animationData": [ { "animName": "Burst", "sprites": ["exp_orb_0"],
                                                                 "framePerSec": 60 } ] } })");
    const ecs::Entity player = world->Query<render::Trail>().SingletonEntity();
    // Atlas and rectangle corner are enough to tell two frames apart.
    const auto where = [](const render::Sprite& s) { return std::tuple(s.atlas, s.rect.x, s.rect.y); };
    const auto shown = [&] { return where(world->GetComponent<render::SpriteRenderer>(player).sprite); };

    world->Update(1.0f / 60.0f);
    EXPECT_EQ(shown(), where(sprites.Get("player_idle_0")));
    EXPECT_EQ(world->Query<render::SpriteRenderer>().Count(), 1u);  // the one-frame effect is gone
    // At 60 frames per second a frame lasts two updates of 1/60 s, so updates 1 and 2 show frame 0
    // and update 3 shows frame 1.
    world->Update(1.0f / 60.0f);
    world->Update(1.0f / 60.0f);
    EXPECT_EQ(shown(), where(sprites.Get("player_idle_1")));
  }
}

}  // namespace
