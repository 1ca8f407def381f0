/*
 * Keeps a component's enabled flag in step with its lifecycle callbacks and runs its routines.
 * Whether anything happens at once depends on the owning game object being live.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

namespace scene {

// Only the base and the enabled flag are copied; the copy starts without the owner or the
// routines.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component() { Lifecycle::Unregister(*this); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // On an object that is not live only the flag changes, with no callback.
  if (!_gameObject || !_gameObject->_live) return;
  if (enabled) {
    Lifecycle::Activate(*this);
  } else {
    Lifecycle::Disable(*this, false);
  }
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->_live && !IsMarkedForDestroy(); }

core::RoutineId Component::StartRoutine(core::Routine routine) {
  if (!_gameObject || !_gameObject->_live || IsMarkedForDestroy()) {
    core::Log::Warning("Routine of {} not started: '{}' is not active", core::TypeName(typeid(*this)),
                       _gameObject ? _gameObject->Name() : std::string());
    return {};
  }
  // The runner is created by the first routine, so the stop methods accept its absence.
  if (!_routines) _routines = std::make_unique<core::RoutineRunner>();
  return _routines->Start(std::move(routine));
}

void Component::StopRoutine(core::RoutineId id) {
  if (_routines) _routines->Stop(id);
}

void Component::StopAllRoutines() {
  if (_routines) _routines->StopAll();
}

}  // namespace scene
