#include "Gameplay/Scripts/Interface/Manager/DamageTextManager.h"

#include "engine/core/Time.h"

void DamageTextManager::Awake() { instance = this; }

void DamageTextManager::Spawn(float3 pos, int damage) {
  _popups.Spawn(damageNumber, pos, static_cast<float>(damage));
}

// After the world's update, so numbers spawned by this frame's hits show in this frame.
void DamageTextManager::LateUpdate() {
  _popups.Advance(core::Time::UnscaledDeltaTime());
  if (_renderer != nullptr) _popups.Draw(*_renderer);
}
