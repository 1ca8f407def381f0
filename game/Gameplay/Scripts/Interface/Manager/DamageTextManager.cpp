#include "Gameplay/Scripts/Interface/Manager/DamageTextManager.h"

#include "engine/core/Time.h"
#include "engine/host/GameHost.h"

void DamageTextManager::Awake() { instance = this; }

void DamageTextManager::Spawn(float3 pos, int damage) {
  _popups.Spawn(damageNumber, pos, static_cast<float>(damage));
}

// After the world's update, so numbers spawned by this frame's hits show in this frame.
void DamageTextManager::LateUpdate() {
  _popups.Advance(core::Time::UnscaledDeltaTime());
  if (host::GameHost::Exists()) _popups.Draw(host::GameHost::Current().Renderer());
}
