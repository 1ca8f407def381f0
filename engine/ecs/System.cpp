/*
 * Turns the per-frame ShouldRun answer into start, update and stop calls, with _running
 * remembering which side of a transition the system is on.
 */
#include "engine/ecs/System.h"

#include "engine/ecs/World.h"

namespace ecs {

float System::DeltaTime() const { return _world->DeltaTime(); }

bool System::ShouldRun() const {
  if (!_enabled) return false;
  for (const uint32_t typeId : _required) {
    if (!_world->HasLiveEntityWith(typeId)) return false;
  }
  return true;
}

void System::SetGroup(SystemGroup group, Order order) {
  _group = group;
  _order = order;
}

void System::Update() {
  const bool run = ShouldRun();
  if (run && !_running) {
    _running = true;
    // _running is already true here, so IsRunning() holds inside the hook.
    OnStartRunning();
  } else if (!run && _running) {
    _running = false;
    OnStopRunning();
  }
  if (run) OnUpdate();
}

void System::Stop() {
  if (!_running) return;
  _running = false;
  OnStopRunning();
}

}  // namespace ecs
