/*
 * Adds each percentage to a running multiplier, so picks sum, not compound: 10 twice takes damage
 * from 1.0 to 1.2.
 */
#include "Gameplay/Scripts/Components/PlayerProperties.h"

void PlayerProperties::IncreaseDamage(float percentDamage) { damage += percentDamage / 100.0f; }

void PlayerProperties::IncreaseMagnet(float percentMagnet) {
  magnet += 2.0f * percentMagnet / 100.0f;
}

void PlayerProperties::IncreaseXpGain(float percentXpGain) { xpGain += percentXpGain / 100.0f; }
