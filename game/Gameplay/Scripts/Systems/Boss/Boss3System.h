#pragma once
// Drives the boss with the blade ring. Its set-up also makes the ring: a holder that follows the
// boss and spins, with eight persistent blades on a circle of radius 5 around it, each turned so
// that its +Y points outward. The ring goes when the boss goes, so no blade outlives its boss.
#include "Gameplay/Scripts/Components/Aspects/Boss3Aspect.h"
#include "Gameplay/Scripts/Systems/Boss/BossSystem.h"

class Boss3System final : public BossSystem<Boss3Aspect> {
 public:
  static constexpr float RING_RADIUS = 5.0f;
  static constexpr int RING_BLADES = 8;

 protected:
  void Initialise(Boss3Aspect& boss, ecs::CommandBuffer& ecb) override;
  void OnDestroyRecorded(Boss3Aspect& boss, ecs::CommandBuffer& ecb) override;

 private:
  void CreateBladeRing(const Boss3Aspect& boss, ecs::CommandBuffer& ecb) const;
};
