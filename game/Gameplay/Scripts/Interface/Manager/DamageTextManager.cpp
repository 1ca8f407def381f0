#include "Gameplay/Scripts/Interface/Manager/DamageTextManager.h"

#include "engine/core/Context.h"
#include "engine/core/Time.h"

namespace {

// A new context (a test's) has no damage numbers yet.
const core::ContextReset instanceReset([] { DamageTextManager::instance.Reset(); });

}  // namespace

void DamageTextManager::Awake() { instance = this; }

void DamageTextManager::Spawn(float3 pos, int damage) {
  _popups.Spawn(damageNumber, pos, static_cast<float>(damage));
}

// After the world's update, so numbers spawned by this frame's hits show in this frame.
void DamageTextManager::LateUpdate() {
  _popups.Advance(core::Time::UnscaledDeltaTime());
  if (_renderer != nullptr) _popups.Draw(*_renderer);
}
