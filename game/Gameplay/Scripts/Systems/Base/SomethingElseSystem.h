#pragma once
// Combat feedback and the small per-frame effects, once per frame on the main thread while a
// player exists, in this order:
//   1. the enemy-death sound's countdown runs down;
//   2. every enemy hit for at least 1 since the last frame shows its last hit as a damage number
//      at the hit's position, and a death among them plays the death sound, at most once per
//      0.1 s however many die;
//   3. each new explosion effect plays the explosion sound once (its ExplosionTag goes);
//   4. a player hit for at least 1 vibrates for "VIB" x 100 ms ("VIB" clamped to [0, 1]);
//   5. ScaleTag entities grow by the delta time until their scale reaches 1 (not clamped), then
//      lose the tag;
//   6. RotateTag entities turn by -pi x dt about their own Z axis.
// Tag removals are recorded in a buffer of the system's own and played back at the end of the
// update, so the tags are gone before the next system runs. A missing SoundManager or
// DamageTextManager leaves the feedback silent.
#include <cstdint>

#include "engine/ecs/System.h"
#include "engine/ecs/TemporaryCommandBuffer.h"

class SomethingElseSystem final : public ecs::System {
 public:
  static constexpr float ENEMY_DEAD_SOUND_INTERVAL = 0.1f;  // seconds
  static constexpr float VIBRATION_MS_PER_STRENGTH = 100.0f;

  void OnCreate() override;
  void OnUpdate() override;

  // The length of a player-hit buzz at this stored strength.
  static int64_t VibrationMilliseconds(float strength);

  float countSoundEnemyDead = 0.0f;  // seconds before the death sound may play again

 private:
  void ShowDamageNumbers();
  void PlayExplosions(ecs::CommandBuffer& buffer);
  void VibrateOnPlayerHit();
  void Grow(ecs::CommandBuffer& buffer, float dt);
  void Spin(float dt);

  // Played back (and emptied) at the end of each update.
  ecs::TemporaryCommandBuffer _temporary;
};
