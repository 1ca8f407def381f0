#pragma once
// The seam between the run's simulation and its screens, seen from the simulation: the sounds
// and damage numbers the systems ask the screens for. Of the interface (Interface/) the systems
// include this header and nothing else; the screens see the simulation through
// Systems/RunControl.h. Each call does nothing while the scene has no manager for it.
#include "engine/math/Math.h"

namespace RunFeedback {

void PlayBoomerangSound();
void PlayKunaiSound();
void PlayExplosionSound();
void PlayEnemyDeadSound();
void ShowDamageNumber(float3 position, int damage);

}  // namespace RunFeedback
