/*
 * Turns the player's scene data into its player, unit and input components. Read enforces the two
 * required stats and fills in the others from the struct's own initialisers; Bake then divides the
 * values, with damage, magnet and xpGain going to PlayerProperties and the rest to UnitProperties.
 */
#include "Gameplay/Scripts/Authoring/PlayerAuthoring.h"

#include <cfloat>

#include "Gameplay/Scripts/Components/InputValue.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"

PlayerAuthoring PlayerAuthoring::Read(const core::DataReader& data) {
  // A player without health dies on the first update, one without speed never moves: both required.
  const PlayerAuthoring defaults;
  // The untouched defaults object keeps the header's initialisers as the one source of fallbacks:
  // without a "magnet" key the player gets 2.
  PlayerAuthoring a;
  a.maxHealth = data.FloatInRange("maxHealth", FLT_MIN, FLT_MAX);
  a.movementSpeed = data.FloatInRange("movementSpeed", 0.0f, FLT_MAX);
  a.healthRegen = data.Float("healthRegen", defaults.healthRegen);
  a.armor = data.Float("armor", defaults.armor);
  a.damage = data.FloatInRange("damage", 0.0f, FLT_MAX, defaults.damage);
  a.magnet = data.FloatInRange("magnet", 0.0f, FLT_MAX, defaults.magnet);
  a.xpGain = data.FloatInRange("xpGain", 0.0f, FLT_MAX, defaults.xpGain);
  return a;
}

void PlayerBaker::Bake(const PlayerAuthoring& a, ecs::BakeContext& context) const {
  PlayerProperties player;
  player.damage = a.damage;
  player.magnet = a.magnet;
  player.xpGain = a.xpGain;
  player.isInit = false;
  context.AddComponent(player);

  context.AddComponent(UnitProperties::AtFullHealth(a.maxHealth, a.healthRegen, a.armor, a.movementSpeed));

  context.AddComponent(InputValue{});
}
