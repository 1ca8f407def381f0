#include "Gameplay/Scripts/Authoring/PlayerAuthoring.h"

#include "Gameplay/Scripts/Components/InputValue.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"

PlayerAuthoring PlayerAuthoring::Read(const core::DataReader& data) {
  const PlayerAuthoring defaults;
  PlayerAuthoring a;
  a.maxHealth = data.Float("maxHealth", defaults.maxHealth);
  a.healthRegen = data.Float("healthRegen", defaults.healthRegen);
  a.armor = data.Float("armor", defaults.armor);
  a.movementSpeed = data.Float("movementSpeed", defaults.movementSpeed);
  a.damage = data.Float("damage", defaults.damage);
  a.magnet = data.Float("magnet", defaults.magnet);
  a.xpGain = data.Float("xpGain", defaults.xpGain);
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
