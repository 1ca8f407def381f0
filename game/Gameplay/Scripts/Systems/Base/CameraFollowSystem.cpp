#include "Gameplay/Scripts/Systems/Base/CameraFollowSystem.h"

#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "engine/host/GameHost.h"

void CameraFollowSystem::OnCreate() {
  RequireForUpdate<PlayerProperties>();
  UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::AfterPhysics);
  if (host::GameHost::Exists()) _camera = &host::GameHost::Current().Renderer().MainCamera();
}

void CameraFollowSystem::OnUpdate() {
  if (_camera == nullptr) return;
  const float3 target = PlayerAspect::Find(World()).Position() + OFFSET;
  _camera->position += (target - _camera->position) * EASING;
}
