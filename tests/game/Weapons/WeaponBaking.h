#pragma once
// Baking weapon objects with the weapons' and physics' bakers; the sprite and animation keys are
// accepted and ignored. The registries are emptied again afterwards.
#include <gtest/gtest.h>

#include <string>

#include "Gameplay/Scripts/Systems/Skill/RegisterWeapons.h"
#include "engine/ecs/BakeContext.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/physics/PhysicsBakers.h"
#include "support/IgnoringBaker.h"

class WeaponBaking : public testing::Test {
 protected:
  void SetUp() override {
    RegisterWeapons();
    physics::RegisterPhysicsBakers();
    for (const char* key : {"SpriteRenderer", "AnimationFBF"}) ecs::BakerRegistry::Instance().Add<support::IgnoringBaker>(key);
  }

  // The failure's message, empty when the object bakes.
  std::string BakeFailure(const std::string& object, const char* file) {
    try {
      ecs::BakeContext(world, HH_DATA_DIR).BakeObject(core::DataReader::FromText(object, file));
    } catch (const core::DataError& e) {
      return e.what();
    }
    return "";
  }

  ecs::World world{"weapon baking"};
};
