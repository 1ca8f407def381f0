#pragma once
// The seam between the run's simulation and its screens, seen from the screens. Of the entity
// world (Systems, Components, Tags, Authoring) the interface includes this header and nothing
// else: run control's events, the two facts the end panels read, the operations the skill
// choice and the revive call, the orbs' experience and the kill count. The other way, the
// systems reach the screens only through Interface/RunFeedback.h. A test
// (tests/game/Run/SimulationSeamTest.cpp) fails on an include that crosses anywhere else.
#include <cstdint>

#include "engine/core/Action.h"
#include "engine/math/Math.h"

namespace ecs {
class World;
}

class RunControl {
 public:
  static constexpr float RUN_LENGTH = 600.0f;  // a run's ten minutes, at whose end the second boss comes

  // The run control of `world`, or null while it has none.
  static RunControl* Find(ecs::World& world);
  // The experience of each collected orb (times the player's gain), or null while `world`
  // collects none.
  static core::Action<float>* OrbExperience(ecs::World& world);
  // The kills counted so far; 0 without a run-control entity.
  static int32_t Kills(ecs::World& world);

  core::Action<int32_t, int32_t> gameData;   // whole seconds of the clock, kills
  core::Action<float, float3> playerHealth;  // health / max health, position
  core::Action<> winGame;
  core::Action<> loseGame;
  core::Action<float> getCoin;
  bool isBoss2Complete = false;
  float3 bossPos{0.0f};  // where the coming boss lands, for its sign

  // After a rewarded revive: full health and the run goes on from where the loss stopped it.
  virtual void Revive() = 0;

  // The skill choice's picks (see GameControlSystem).
  virtual void UpdateKinve() = 0;
  virtual void UpdateTomato() = 0;
  virtual void UpdateBanana() = 0;
  virtual void UpdateLeaf() = 0;
  virtual void UpdateForce() = 0;
  virtual void UpdateCorn() = 0;
  virtual void UpdateDamage(float percentDamage) = 0;
  virtual void UpdateArmor(float increaseArmor) = 0;
  virtual void UpdateHealthRegen(float increaseHealthRegen) = 0;
  virtual void UpdateExpGain(float percentExp) = 0;
  virtual void UpdateMovementSpeed(float percentSpeed) = 0;
  virtual void UpdateMagnet(float percentMagnet) = 0;
  virtual void Heal() = 0;

 protected:
  // The world owns run control as a system; nothing deletes it through this.
  ~RunControl() = default;
};
