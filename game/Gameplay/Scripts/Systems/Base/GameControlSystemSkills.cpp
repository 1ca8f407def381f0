// The level-up operations of GameControlSystem.
#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"

#include "Gameplay/Scripts/Components/Aspects/KniveHolderAspect.h"
#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Systems/Skill/WeaponPicks.h"
#include "engine/core/Time.h"
#include "engine/ecs/Transform.h"

namespace {

constexpr float HEAL_SHARE = 0.25f;  // of the maximum health
constexpr float LEVEL_UP_EFFECT_SCALE = 2.0f;

// The four weapons that need nothing beyond the row's copy.
constexpr auto NO_LEVEL_UP_STEP = [](ecs::CommandBuffer&, ecs::Entity, ecs::Entity, const auto*) {};

}  // namespace

// Handles three cases: no copy yet, so one is created; a copy in the world, levelled up in place;
// or a copy created earlier this frame, levelled up through its own buffer. A pick at the top
// level returns before anything is written.
template <class TWeapon, class TAfterLevelUp>
void GameControlSystem::PickWeapon(TAfterLevelUp afterLevelUp) {
  using Properties = typename TWeapon::Properties;
  ecs::World& world = World();
  const auto held = world.Query<Properties>();
  const auto weaponTemplate = [&world] {
    return world.GetComponent<DataHolder>(GameControlAspect::Find(world).Entity).*TWeapon::SLOT;
  };
  const auto found = _pendingWeapons.find(ecs::ComponentTypeId<Properties>());
  // A record counts only in the frame that made it, and only while the world holds no such weapon;
  // older records stay in the map and are ignored until overwritten.
  PendingWeapon* pending = held.IsEmpty() && found != _pendingWeapons.end() &&
                                   found->second.frame == core::Time::FrameCount()
                               ? &found->second
                               : nullptr;
  if (held.IsEmpty() && pending == nullptr) {
    ecs::CommandBuffer ecb = NewCommandBuffer();
    const ecs::Entity weapon = ecb.Instantiate(weaponTemplate());
    // Decided at compile time; weapons not placed at the player keep their template's transform.
    if constexpr (TWeapon::PLACED_AT_PLAYER) {
      ecb.SetComponent(weapon, ecs::LocalTransform::FromPosition(PlayerAspect::Find(world).Position()));
    }
    // The new copy starts at level 0, so a second pick in this frame takes it to level 1.
    _pendingWeapons.insert_or_assign(ecs::ComponentTypeId<Properties>(),
                                     PendingWeapon{core::Time::FrameCount(), ecb, weapon, 0});
    TWeapon::Systems::In(world);
    SpawnLevelUpEffect();
    return;
  }
  // A copy still in its buffer is what its template will make of it.
  const ecs::Entity source = pending ? weaponTemplate() : held.SingletonEntity();
  Properties properties = world.GetComponent<Properties>(source);
  // The template still has its own level, so the level reached in the buffer is put in first.
  // Three picks in one frame create the copy, then apply row 1, then row 2.
  if (pending) properties.level = pending->level;
  if (properties.level >= TWeapon::MAX_LEVEL) return;
  ++properties.level;
  const auto& rows = *world.GetComponent<typename TWeapon::LevelData>(source).skillData;
  // Indexed by the level just reached, so the table needs a row at MAX_LEVEL.
  properties.CopyRow(rows[static_cast<size_t>(properties.level)]);
  // The same buffer is used again so that the new values follow the creation they belong to.
  ecs::CommandBuffer ecb = pending ? pending->ecb : NewCommandBuffer();
  const ecs::Entity weapon = pending ? pending->weapon : source;
  if (pending) {
    pending->level = properties.level;
    ecb.SetComponent(weapon, properties);
  } else {
    // A weapon already in the world is written directly, so its new values don't wait for a
    // buffer's playback.
    world.GetComponent<Properties>(weapon) = properties;
  }
  afterLevelUp(ecb, weapon, source, &properties);
  SpawnLevelUpEffect();
}

void GameControlSystem::UpdateKinve() {
  // Below the swap level the blades are laid again after each level gained, active unless the
  // holder is cooling down.
  PickWeapon<weapon_picks::Knive>([this](ecs::CommandBuffer&, ecs::Entity holder, ecs::Entity,
                                         const KniveHolderProperties* properties) {
    // The swap to the upgrade blades lays the ring itself.
    if (properties->level < KniveHolderProperties::SWAP_LEVEL) RelayKnives(holder, !properties->isCooldown);
  });
}

void GameControlSystem::UpdateTomato() { PickWeapon<weapon_picks::Tomato>(NO_LEVEL_UP_STEP); }
void GameControlSystem::UpdateBanana() { PickWeapon<weapon_picks::Banana>(NO_LEVEL_UP_STEP); }
void GameControlSystem::UpdateLeaf() { PickWeapon<weapon_picks::Leaf>(NO_LEVEL_UP_STEP); }
void GameControlSystem::UpdateCorn() { PickWeapon<weapon_picks::Corn>(NO_LEVEL_UP_STEP); }

void GameControlSystem::UpdateForce() {
  PickWeapon<weapon_picks::Force>([this](ecs::CommandBuffer& ecb, ecs::Entity field, ecs::Entity source,
                                          const ForceFieldProperties* properties) {
    // SetComponent takes a whole transform, so the source's position and rotation are passed along
    // with the new size.
    const ecs::LocalTransform& now = World().GetComponent<ecs::LocalTransform>(source);
    ecb.SetComponent(field, ecs::LocalTransform{now.position, now.rotation, properties->size});
  });
}

void GameControlSystem::RelayKnives(ecs::Entity holder, bool isActive) {
  ecs::World& world = World();
  const ecs::Child* blades = world.TryGetComponent<ecs::Child>(holder);
  // A holder without children has no blades to lay.
  if (blades == nullptr) return;
  const KniveHolderAspect knives{holder, &world.GetComponent<ecs::LocalTransform>(holder),
                                 &world.GetComponent<KniveHolderProperties>(holder)};
  ecs::CommandBuffer ecb = NewCommandBuffer();
  knives.LayOut(blades->children, PlayerAspect::Find(world).player->damage, isActive, ecb);
}

void GameControlSystem::UpdateDamage(float percentDamage) {
  ecs::World& world = World();
  // Raised first, because RelayKnives reads the player's damage when it records the blades.
  PlayerAspect::Find(world).player->IncreaseDamage(percentDamage);
  const auto knives = world.Query<KniveHolderProperties>();
  if (!knives.IsEmpty()) {
    const ecs::Entity holder = knives.SingletonEntity();
    const KniveHolderProperties& properties = world.GetComponent<KniveHolderProperties>(holder);
    // From the swap level on the blades are laid active whatever isCooldown says; below it they
    // follow the cooldown.
    RelayKnives(holder, properties.level >= KniveHolderProperties::SWAP_LEVEL || !properties.isCooldown);
  }
  SpawnLevelUpEffect();
}

void GameControlSystem::UpdateArmor(float increaseArmor) {
  PlayerAspect::Find(World()).unit->armor += increaseArmor;
  SpawnLevelUpEffect();
}

void GameControlSystem::UpdateHealthRegen(float increaseHealthRegen) {
  PlayerAspect::Find(World()).unit->healthRegen += increaseHealthRegen;
  SpawnLevelUpEffect();
}

void GameControlSystem::UpdateExpGain(float percentExp) {
  PlayerAspect::Find(World()).player->IncreaseXpGain(percentExp);
  SpawnLevelUpEffect();
}

void GameControlSystem::UpdateMovementSpeed(float percentSpeed) {
  PlayerAspect::Find(World()).unit->IncreaseMovementSpeed(percentSpeed);
  SpawnLevelUpEffect();
}

void GameControlSystem::UpdateMagnet(float percentMagnet) {
  PlayerAspect::Find(World()).player->IncreaseMagnet(percentMagnet);
  SpawnLevelUpEffect();
}

void GameControlSystem::Heal() {
  UnitProperties& unit = *PlayerAspect::Find(World()).unit;
  // A share of the maximum, not of what is missing: with a maximum of 200 the pick offers 50.
  unit.Heal(unit.maxHealth * HEAL_SHARE);
  SpawnLevelUpEffect();
}

void GameControlSystem::SpawnLevelUpEffect() {
  const GameControlAspect gameControl = GameControlAspect::Find(World());
  ecs::CommandBuffer ecb = NewCommandBuffer();
  const ecs::Entity effect = ecb.Instantiate(gameControl.properties->levelUpEffect);
  // Under a parent the transform is local, so the zero position below keeps the effect on the
  // game-control entity.
  ecb.SetParent(effect, gameControl.Entity);
  // The zero quaternion reads as no rotation under a parent.
  ecb.SetComponent(effect, ecs::LocalTransform{float3(0.0f), math::Quaternion(0.0f, 0.0f, 0.0f, 0.0f),
                                               LEVEL_UP_EFFECT_SCALE});
}
