/*
 * Reads the player's position and moves the world's camera, only while a PlayerProperties exists.
 */
#include "Gameplay/Scripts/Systems/Base/CameraFollowSystem.h"

#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "engine/render/Camera.h"

void CameraFollowSystem::OnCreate() {
  RequireForUpdate<PlayerProperties>();
  UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::AfterPhysics);
}

void CameraFollowSystem::OnUpdate() {
  render::Camera& camera = World().Singleton<render::Camera>();
  const float3 target = PlayerAspect::Find(World()).Position() + OFFSET;
  // From a gap of 8 units this covers 1 and leaves 7.
  camera.position += (target - camera.position) * EASING;
}
