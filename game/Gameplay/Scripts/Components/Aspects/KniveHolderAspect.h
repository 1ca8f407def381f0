#pragma once
// The knife holder as its system and the level-up operations see it, and the ring's layout:
// n blades get slots evenly spaced on a circle of radius 1 around the holder, the first on its
// +X side, each turned so that its own +X points at the centre.
#include <cstdint>
#include <vector>

#include "Gameplay/Scripts/Components/KniveHolderProperties.h"
#include "Gameplay/Scripts/Components/KniveProperties.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"

struct KniveHolderAspect {
  static constexpr float RING_RADIUS = 1.0f;
  static constexpr float SPIN_RATE = -1.5f;  // turns of pi per second about Z

  ecs::Entity Entity;
  ecs::LocalTransform* transform = nullptr;
  KniveHolderProperties* properties = nullptr;

  // Throws unless exactly one entity has KniveHolderProperties and a LocalTransform.
  static KniveHolderAspect Find(ecs::World& world);

  int32_t level() const { return properties->level; }
  void level(int32_t value) { properties->level = value; }
  int32_t kniveCount() const { return properties->kniveCount; }
  void kniveCount(int32_t value) { properties->kniveCount = value; }
  int32_t kniveSort() const { return properties->kniveSort; }
  void kniveSort(int32_t value) { properties->kniveSort = value; }
  float damage() const { return properties->damage; }
  void damage(float value) { properties->damage = value; }
  int32_t kniveNo() const { return properties->kniveNo; }
  void kniveNo(int32_t value) { properties->kniveNo = value; }
  float size() const { return properties->size; }
  void size(float value) { properties->size = value; }
  float cooldownSpell() const { return properties->cooldownSpell; }
  void cooldownSpell(float value) { properties->cooldownSpell = value; }
  float durationSpell() const { return properties->durationSpell; }
  void durationSpell(float value) { properties->durationSpell = value; }

  void Rotate(float deltaTime);

  // Blade i's record of a ring of `count` blades.
  KniveProperties BladeRecord(int32_t i, int32_t count, float playerDamage, bool isActive) const;
  // The records of the whole ring, in the order of `blades`, set when `ecb` plays back.
  void LayOut(const std::vector<ecs::Entity>& blades, float playerDamage, bool isActive,
              ecs::CommandBuffer& ecb) const;

 private:
  KniveProperties RecordAt(float3 slot, float playerDamage, bool isActive) const;
};
