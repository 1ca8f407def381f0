#pragma once
// Spawns the floating damage numbers of the gameplay scene and draws them each frame. They age
// on real time, so numbers of the hit that ended a level finish while the game is paused.
#include "Gameplay/Scripts/Interface/Other/DamageNumber.h"
#include "Gameplay/Scripts/Interface/Other/DamageNumberPopups.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class DamageTextManager final : public scene::Component {
 public:
  // The current scene's manager; empty once it is destroyed.
  static inline scene::Ref<DamageTextManager> instance;

  DamageTextManager() = default;
  // The numbers are drawn into `renderer`; none keeps them undrawn.
  explicit DamageTextManager(render::Renderer* renderer) : _renderer(renderer) {}

  DamageNumber damageNumber;

  void Spawn(float3 pos, int damage);

  const DamageNumberPopups& Popups() const { return _popups; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  render::Renderer* _renderer = nullptr;
  DamageNumberPopups _popups;
};
