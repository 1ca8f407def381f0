#pragma once
// A run's world made from the game's own registrations, with the shipped sprites and data.
#include <gtest/gtest.h>

#include <memory>

#include "GameSetup.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TextureBank.h"

class ShippedWorld : public testing::Test {
 protected:
  void SetUp() override {
    sprites.LoadFolder(HH_DATA_DIR "/Sprites");
    render::SpriteRegistry::SetMain(&sprites);
    ecs::SceneLoader::SetDataFolder(HH_DATA_DIR);
    RegisterGameWorld();
    world = ecs::SystemRegistry::Instance().CreateWorld("Default World");
  }

  render::TextureBank textures;
  render::SpriteRegistry sprites{textures};
  std::unique_ptr<ecs::World> world;
};
