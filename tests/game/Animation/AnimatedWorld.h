#pragma once
// A world with the animation system and animated entities made in code. Each frame's sprite is a
// marker (atlas = entry index, rect.x = frame index), so Shown() can name what is on screen:
// "Run 2" is frame 2 of the entry named Run, "" is no sprite yet.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/AnimationFBFSpriteHolder.h"
#include "Gameplay/Scripts/Systems/Base/AnimationFBFSystem.h"
#include "engine/ecs/World.h"
#include "engine/render/SpriteRenderer.h"

inline constexpr float FRAME_DELTA = 1.0f / 60.0f;

inline AnimationFBFData Entry(std::string name, int frameCount, int framePerSec, bool isLoop = true) {
  AnimationFBFData entry;
  entry.animName = std::move(name);
  for (int i = 0; i < frameCount; ++i) entry.sprites.push_back(entry.animName + "_" + std::to_string(i));
  entry.framePerSec = framePerSec;
  entry.isLoop = isLoop;
  return entry;
}

class AnimatedWorld {
 public:
  ecs::Entity Spawn(std::vector<AnimationFBFData> entries, bool isEffect = false) {
    for (int a = 0; a < static_cast<int>(entries.size()); ++a) {
      AnimationFBFData& entry = entries[static_cast<std::size_t>(a)];
      for (int f = 0; f < static_cast<int>(entry.sprites.size()); ++f) {
        render::Sprite marker;
        marker.atlas = a;
        marker.rect = {f, 0, 1, 1};
        entry.frames.push_back(marker);
      }
    }
    const ecs::Entity e = world.CreateEntity();
    AnimationFBFProperties properties;
    properties.isEffect = isEffect;
    EXPECT_TRUE(world.AddComponent(e, properties));
    EXPECT_TRUE(world.AddComponent(e, AnimationFBFSpriteHolder(std::move(entries))));
    EXPECT_TRUE(world.AddComponent(e, render::SpriteRenderer{}));
    return e;
  }

  void Step(float dt = FRAME_DELTA) { world.Update(dt); }

  AnimationFBFProperties& Anim(ecs::Entity e) { return world.GetComponent<AnimationFBFProperties>(e); }

  std::string Shown(ecs::Entity e) {
    const render::Sprite& sprite = world.GetComponent<render::SpriteRenderer>(e).sprite;
    if (sprite.atlas < 0) return "";
    const auto& entries = *world.GetComponent<AnimationFBFSpriteHolder>(e).animationData;
    return entries[static_cast<std::size_t>(sprite.atlas)].animName + " " + std::to_string(sprite.rect.x);
  }

  // What `e` shows after each of `count` steps.
  std::vector<std::string> Play(ecs::Entity e, int count, float dt = FRAME_DELTA) {
    std::vector<std::string> shown;
    for (int i = 0; i < count; ++i) {
      Step(dt);
      shown.push_back(Shown(e));
    }
    return shown;
  }

  ecs::World world{"animation test"};
  AnimationFBFSystem& system = world.AddSystem<AnimationFBFSystem>();
};

// `name` repeated: a frame that stays for `count` updates.
inline std::vector<std::string> Held(const std::string& name, int count) {
  return std::vector<std::string>(static_cast<std::size_t>(count), name);
}

template <class... Runs>
std::vector<std::string> Concat(Runs... runs) {
  std::vector<std::string> all;
  (all.insert(all.end(), runs.begin(), runs.end()), ...);
  return all;
}
