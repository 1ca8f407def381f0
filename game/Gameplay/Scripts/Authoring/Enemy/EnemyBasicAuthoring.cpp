/*
 * Turns a basic enemy's scene data into its enemy, unit and tag components. Read does the
 * checking, including that a bullet is present exactly when the kind shoots, so Bake can copy the
 * values without testing them again. The bullet stays an unresolved path until Bake asks the
 * context for its template.
 */
#include "Gameplay/Scripts/Authoring/Enemy/EnemyBasicAuthoring.h"

#include <cfloat>
#include <string>

#include "Gameplay/Scripts/Components/EnemyBasicProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Tags/EnemyBuffTag.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"

namespace {

BasicEnemyType ReadEnemyType(const core::DataReader& field) {
  const std::string name = field.AsString();
  const std::optional<BasicEnemyType> kind = BasicEnemyTypeFromName(name);
  // The check must come before the dereference below, as an unknown name leaves the optional
  // empty.
  if (!kind) field.Fail("no enemy kind " + name);
  return *kind;
}

float NonNegative(const core::DataReader& data, const char* key) {
  // An absent key gives 0, but a present one must be in range: "armor": -1 fails instead of
  // falling back to 0.
  return data.Has(key) ? data.FloatInRange(key, 0.0f, FLT_MAX) : 0.0f;
}

}  // namespace

EnemyBasicAuthoring EnemyBasicAuthoring::Read(const core::DataReader& data) {
  EnemyBasicAuthoring a;
  a.enemyType = ReadEnemyType(data["enemyType"]);
  a.maxHealth = data.FloatInRange("maxHealth", FLT_MIN, FLT_MAX);
  a.healthRegen = NonNegative(data, "healthRegen");
  a.armor = NonNegative(data, "armor");
  a.movementSpeed = data.FloatInRange("movementSpeed", 0.0f, FLT_MAX);
  a.expDrop = data.FloatInRange("expDrop", 0.0f, FLT_MAX);
  a.damage = data.FloatInRange("damage", 0.0f, FLT_MAX);
  a.attackRange = NonNegative(data, "attackRange");
  a.attackDelay = NonNegative(data, "attackDelay");
  a.lifeTime = NonNegative(data, "lifeTime");
  a.bulletSpeed = NonNegative(data, "bulletSpeed");
  const bool ranged = a.enemyType == BasicEnemyType::LavaMonster;
  if (data.Has("bullet")) {
    // Failing on the bullet field itself points the message at the entry to remove; a missing
    // bullet has no field, so that case fails on the whole object.
    if (!ranged) data["bullet"].Fail("only the ranged kind LavaMonster shoots");
    a.bullet = data["bullet"];
  } else if (ranged) {
    data.Fail("the ranged kind LavaMonster needs a bullet");
  }
  return a;
}

void EnemyBasicBaker::Bake(const EnemyBasicAuthoring& a, ecs::BakeContext& context) const {
  context.AddComponent(EnemyTag{});
  context.AddComponent(EnemyBuffTag{0});

  EnemyBasicProperties enemy;
  enemy.enemyType = a.enemyType;
  enemy.damage = a.damage;
  enemy.attackRange = a.attackRange;
  enemy.attackDelay = a.attackDelay;
  // Null for the kinds that do not shoot.
  enemy.bullet = a.bullet ? context.GetTemplate(*a.bullet) : ecs::Entity::Null();
  enemy.lifeTime = a.lifeTime;
  enemy.bulletSpeed = a.bulletSpeed;
  enemy.expDrop = a.expDrop;
  context.AddComponent(enemy);

  context.AddComponent(UnitProperties::AtFullHealth(a.maxHealth, a.healthRegen, a.armor, a.movementSpeed));
}
