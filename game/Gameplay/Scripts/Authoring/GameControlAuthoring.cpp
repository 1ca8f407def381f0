/*
 * Turns the game-control object into the components a run starts from. Read parses the wave table
 * into one shared, read-only vector and keeps each template as an optional path. Bake resolves
 * those paths to entities, with Null for a missing one, and splits them between two components:
 * enemies and weapons go to DataHolder, the rest to GameControlProperties. A new template
 * therefore needs a field in the authoring struct, a line in Read and a line in Bake.
 */
#include "Gameplay/Scripts/Authoring/GameControlAuthoring.h"

#include <cfloat>
#include <climits>

#include "Gameplay/Scripts/Components/CountEnemyDead.h"
#include "Gameplay/Scripts/Components/CountExpInMap.h"
#include "Gameplay/Scripts/Components/DataHolder.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "Gameplay/Scripts/Components/WaveDataHolder.h"
#include "Gameplay/Scripts/Tags/FollowPlayerTag.h"

namespace {

// "Potato" or its number. A number outside the ten kinds is kept: such an entry spawns nothing
// but still counts toward the enemy limit.
BasicEnemyType ReadEnemyIndex(const core::DataReader& field) {
  // Only a bare number takes this way in. A quoted "3" is a string, so it is looked up as a name
  // and fails.
  if (!field.IsString()) return static_cast<BasicEnemyType>(field.AsInt());
  const std::string name = field.AsString();
  const std::optional<BasicEnemyType> kind = BasicEnemyTypeFromName(name);
  if (!kind) field.Fail("no enemy kind " + name);
  return *kind;
}

// Builds one row of the wave table, keeping its entries in file order. A quantity of 0 is
// accepted, and so is an empty "enemies" list; only the table as a whole must not be empty.
WayData ReadWayData(const core::DataReader& row) {
  WayData way;
  for (const core::DataReader& entry : row["enemies"].Elements()) {
    way.enemies.push_back(
        EnemyInWayData{ReadEnemyIndex(entry["enemyIndex"]), entry.IntInRange("quantity", 0, INT_MAX)});
  }
  // The lower bound is the component's own constant, so the loader and the users of WayData share
  // one limit. A frequency equal to it passes.
  way.spawnFrequency = row.FloatInRange("spawnFrequency", WayData::MIN_SPAWN_FREQUENCY, FLT_MAX);
  return way;
}

GameControlAuthoring::TemplateRef ReadTemplate(const core::DataReader& data, const char* key) {
  // Absence is recorded, not reported: the empty optional becomes a Null entity in BakeTemplate. A
  // key that is present but names a missing file still fails when its template is fetched.
  if (!data.Has(key)) return std::nullopt;
  return data[key];
}

ecs::Entity BakeTemplate(const GameControlAuthoring::TemplateRef& ref, ecs::BakeContext& context) {
  return ref ? context.GetTemplate(*ref) : ecs::Entity::Null();
}

}  // namespace

GameControlAuthoring GameControlAuthoring::Read(const core::DataReader& data) {
  GameControlAuthoring a;
  // Kept in a variable so that an empty table is reported on the "waydatas" field and not on the
  // whole object.
  const core::DataReader rows = data["waydatas"];
  // Built through a pointer to a mutable vector, then moved into the pointer-to-const member.
  // After Read returns, holders of the table can share it but not change its rows through that
  // pointer.
  auto table = std::make_shared<std::vector<WayData>>();
  for (const core::DataReader& row : rows.Elements()) table->push_back(ReadWayData(row));
  if (table->empty()) rows.Fail("the wave table needs at least one row");
  a.waydatas = std::move(table);

  // The key must match the text in the scene file exactly. Since a missing key is allowed, a
  // misspelt one raises no error here and leaves its template Null.
  a.expGameObject = ReadTemplate(data, "expGameObject");
  a.border = ReadTemplate(data, "border");
  a.boss1 = ReadTemplate(data, "boss1");
  a.boss2 = ReadTemplate(data, "boss2");
  a.levelUpEffect = ReadTemplate(data, "levelUpEffect");
  a.Potato = ReadTemplate(data, "Potato");
  a.LavaMonster = ReadTemplate(data, "LavaMonster");
  a.Chit = ReadTemplate(data, "Chit");
  a.Slime = ReadTemplate(data, "Slime");
  a.Wolf = ReadTemplate(data, "Wolf");
  a.Bee = ReadTemplate(data, "Bee");
  a.Snail = ReadTemplate(data, "Snail");
  a.Ghost = ReadTemplate(data, "Ghost");
  a.Bat = ReadTemplate(data, "Bat");
  a.FireBat = ReadTemplate(data, "FireBat");
  a.KniveSkill = ReadTemplate(data, "KniveSkill");
  a.TomatoSkill = ReadTemplate(data, "TomatoSkill");
  a.LeafSkill = ReadTemplate(data, "LeafSkill");
  a.BananaSkill = ReadTemplate(data, "BananaSkill");
  a.ForceSkill = ReadTemplate(data, "ForceSkill");
  a.CornSkill = ReadTemplate(data, "CornSkill");
  a.Magnet = ReadTemplate(data, "Magnet");
  a.Heal = ReadTemplate(data, "Heal");
  return a;
}

void GameControlBaker::Bake(const GameControlAuthoring& a, ecs::BakeContext& context) const {
  GameControlProperties properties;
  properties.expEntity = BakeTemplate(a.expGameObject, context);
  properties.border = BakeTemplate(a.border, context);
  properties.boss1 = BakeTemplate(a.boss1, context);
  properties.boss2 = BakeTemplate(a.boss2, context);
  properties.levelUpEffect = BakeTemplate(a.levelUpEffect, context);
  properties.Magnet = BakeTemplate(a.Magnet, context);
  properties.Heal = BakeTemplate(a.Heal, context);
  context.AddComponent(properties);

  // The keys for these templates sit in the same flat object as the ones above; the split into two
  // components happens only here.
  DataHolder templates;
  templates.Potato = BakeTemplate(a.Potato, context);
  templates.LavaMonster = BakeTemplate(a.LavaMonster, context);
  templates.Chit = BakeTemplate(a.Chit, context);
  templates.Slime = BakeTemplate(a.Slime, context);
  templates.Wolf = BakeTemplate(a.Wolf, context);
  templates.Bee = BakeTemplate(a.Bee, context);
  templates.Snail = BakeTemplate(a.Snail, context);
  templates.Ghost = BakeTemplate(a.Ghost, context);
  templates.Bat = BakeTemplate(a.Bat, context);
  templates.FireBat = BakeTemplate(a.FireBat, context);
  templates.KniveSkill = BakeTemplate(a.KniveSkill, context);
  templates.TomatoSkill = BakeTemplate(a.TomatoSkill, context);
  templates.LeafSkill = BakeTemplate(a.LeafSkill, context);
  templates.BananaSkill = BakeTemplate(a.BananaSkill, context);
  templates.ForceSkill = BakeTemplate(a.ForceSkill, context);
  templates.CornSkill = BakeTemplate(a.CornSkill, context);
  context.AddComponent(templates);

  // Passes on the shared pointer from Read, so the wave rows themselves are not duplicated.
  context.AddComponent(WaveDataHolder{a.waydatas});
  // The counters start from their default values, and the tag carries no data from the scene.
  context.AddComponent(CountEnemyDead{});
  context.AddComponent(CountExpInMap{});
  context.AddComponent(FollowPlayerTag{});
}
