#pragma once
// The player entity as a chapter scene makes it: an editor object with a PlayerAuthoring, baked
// by the game's own player baker (player, unit at full health, input) with the transform every
// baked object gets. A world that needs the player's body or sprites adds them after.
#include <charconv>
#include <string>

#include "Gameplay/Scripts/Authoring/PlayerAuthoring.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/BakeContext.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/World.h"
#include "engine/math/Math.h"

namespace support {

// 100 health; every other stat as the authoring leaves it.
inline PlayerAuthoring PlainPlayer() {
  PlayerAuthoring player;
  player.maxHealth = 100.0f;
  return player;
}

namespace detail {
// The shortest text that reads back as the same float.
inline std::string Number(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof(text), value).ptr);
}
}  // namespace detail

inline ecs::Entity BakePlayer(ecs::World& world, const PlayerAuthoring& player = PlainPlayer(),
                              float3 position = float3(0.0f)) {
  using detail::Number;
  const std::string object = "{\"name\": \"Player\", \"position\": [" + Number(position.x) + ", " + Number(position.y) +
                             ", " + Number(position.z) + "], \"PlayerAuthoring\": {\"maxHealth\": " +
                             Number(player.maxHealth) + ", \"healthRegen\": " + Number(player.healthRegen) +
                             ", \"armor\": " + Number(player.armor) + ", \"movementSpeed\": " +
                             Number(player.movementSpeed) + ", \"damage\": " + Number(player.damage) +
                             ", \"magnet\": " + Number(player.magnet) + ", \"xpGain\": " + Number(player.xpGain) + "}}";
  ecs::BakerRegistry bakers;
  bakers.Add<PlayerBaker>("PlayerAuthoring");
  ecs::BakeContext context(world, {}, &bakers);
  return context.BakeObject(core::DataReader::FromText(object, "the test player"));
}

}  // namespace support
