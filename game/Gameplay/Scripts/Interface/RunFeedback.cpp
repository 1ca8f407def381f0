/*
 * Passes the simulation's requests on to the interface managers: a sound as a pointer to the
 * member to run, a damage number by a direct call.
 */
#include "Gameplay/Scripts/Interface/RunFeedback.h"

#include "Gameplay/Scripts/Interface/Manager/DamageTextManager.h"
#include "Gameplay/Scripts/Interface/Manager/SoundManager.h"

void RunFeedback::PlayBoomerangSound() { SoundManager::Play(&SoundManager::PlayBoomerangSound); }
void RunFeedback::PlayKunaiSound() { SoundManager::Play(&SoundManager::PlayKunaiSound); }
void RunFeedback::PlayExplosionSound() { SoundManager::Play(&SoundManager::PlayExplosionSound); }
void RunFeedback::PlayEnemyDeadSound() { SoundManager::Play(&SoundManager::PlayEnemyDeadSound); }

void RunFeedback::ShowDamageNumber(float3 position, int damage) {
  // Looked up on each call, so no manager is held over a scene change.
  if (DamageTextManager* texts = DamageTextManager::instance.Get()) texts->Spawn(position, damage);
}
