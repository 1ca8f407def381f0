#pragma once
// The game-control editor object and its baker: the run's clock and counters, the wave table,
// and the templates of everything a run creates. Each template is a path ("Prefabs/Items/Magnet");
// a missing key leaves that template Null, for content that does not exist yet.
//
//   "GameControlAuthoring": { "waydatas": [ { "enemies": [ { "enemyIndex": "Potato", "quantity": 6 } ],
//                                              "spawnFrequency": 2.0 } ],
//                             "expGameObject": "Prefabs/Items/ExpOrb", "Potato": "Prefabs/Enemies/Potato" }
#include <memory>
#include <optional>
#include <vector>

#include "Gameplay/Scripts/Components/WayData.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct GameControlAuthoring {
  // A template path as written, kept as its field so a missing file is reported there.
  using TemplateRef = std::optional<core::DataReader>;

  std::shared_ptr<const std::vector<WayData>> waydatas;
  TemplateRef expGameObject;
  TemplateRef border;
  TemplateRef boss1;
  TemplateRef boss2;
  TemplateRef levelUpEffect;
  // Enemy
  TemplateRef Potato;
  TemplateRef LavaMonster;
  TemplateRef Chit;
  TemplateRef Slime;
  TemplateRef Wolf;
  TemplateRef Bee;
  TemplateRef Snail;
  TemplateRef Ghost;
  TemplateRef Bat;
  TemplateRef FireBat;
  // Skill
  TemplateRef KniveSkill;
  TemplateRef TomatoSkill;
  TemplateRef LeafSkill;
  TemplateRef BananaSkill;
  TemplateRef ForceSkill;
  TemplateRef CornSkill;
  // Item
  TemplateRef Magnet;
  TemplateRef Heal;

  // Fails naming the file and row for an empty table, a negative quantity, a frequency below
  // WayData::MIN_SPAWN_FREQUENCY or an enemy kind that is not one of the ten names.
  static GameControlAuthoring Read(const core::DataReader& data);
};

class GameControlBaker final : public ecs::Baker<GameControlAuthoring> {
 public:
  void Bake(const GameControlAuthoring& authoring, ecs::BakeContext& context) const override;
};
