#pragma once
// The player's multipliers, raised for the rest of a run by the stat choices at level-up.
#include <type_traits>

struct PlayerProperties {
  float damage = 1.0f;  // weapons multiply their damage by it
  float magnet = 2.0f;  // radius within which free orbs fly to the player
  float xpGain = 1.0f;  // multiplier of each collected orb's experience
  bool isInit = false;  // the player's one-time set-up of the run is done

  void IncreaseDamage(float percentDamage);
  // Percent of the starting radius of 2.
  void IncreaseMagnet(float percentMagnet);
  void IncreaseXpGain(float percentXpGain);
};

static_assert(std::is_trivially_copyable_v<PlayerProperties>);
