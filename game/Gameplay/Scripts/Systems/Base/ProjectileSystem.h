#pragma once
// The shape shared by the systems whose entities move in a job and hit from the physics step's
// trigger events: the weapons' projectiles, the knife blades and the enemies' shots. Each says
// in Configure where it runs and what it needs, then per update flies its entities (Fly) and
// hits with what they touched (Hit). Buffers are made in the order the update asks for them, the
// job's before the hit's, so playback keeps that order.
#include <optional>

#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/ParallelForEach.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/RequirePhysicsStep.h"

template <class TProperties, class TAspect>
class ProjectileSystem : public ecs::System {
 public:
  void OnCreate() override {
    _physics = &physics::RequirePhysicsStep(*this);
    Configure();
    _projectiles.emplace(World());
  }

 protected:
  // Where the system runs and what it needs. By default: any one of its entities, and switched
  // off until the weapon's first pick switches it on.
  virtual void Configure() {
    RequireForUpdate<TProperties>();
    SetEnabled(false);
  }

  // job.Execute(aspect, sortKey) for every entity, in parallel.
  template <class TJob>
  void Fly(const TJob& job, ecs::JobGrain grain = {}) const {
    ecs::ParallelForEach(*_projectiles, [&job](ecs::Entity e, int sortKey, ecs::LocalTransform& transform,
                                               TProperties& properties) {
      job.Execute(TAspect{e, &transform, &properties}, sortKey);
    }, grain);
  }

  // hit.Execute over the trigger events of the last physics step.
  template <class THit>
  void Hit(THit&& hit) const {
    hit.Execute(_physics->TriggerEvents());
  }

  // A new buffer played back at the end of this frame's simulation.
  ecs::CommandBuffer EndOfFrame() const {
    return World().template GetExistingSystem<ecs::EndSimulationCommandBufferSystem>().CreateCommandBuffer();
  }

  const ecs::Query<ecs::LocalTransform, TProperties>& Projectiles() const { return *_projectiles; }
  const physics::PhysicsStepSystem& Physics() const { return *_physics; }

 private:
  std::optional<ecs::Query<ecs::LocalTransform, TProperties>> _projectiles;
  const physics::PhysicsStepSystem* _physics = nullptr;  // checked at creation
};
