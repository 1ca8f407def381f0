/*
 * Polls the movement action into the single InputValue on each update.
 */
#include "Gameplay/Scripts/Systems/Base/InputSystem.h"

#include "Gameplay/Scripts/Components/InputValue.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"

void InputSystem::OnCreate() {
  // Created here because both the start and stop hooks use it without a null check.
  inputActions = std::make_unique<Controls>();
  RequireForUpdate<InputValue>();
  UpdateInGroup<ecs::InitializationGroup>();
  OrderLast();
}

void InputSystem::OnStartRunning() { inputActions->Enable(); }

void InputSystem::OnStopRunning() { inputActions->Disable(); }

void InputSystem::OnUpdate() {
  World().Query<InputValue>().Singleton<InputValue>().Value =
      inputActions->MainControl().Movement.ReadValue<float2>();
}
