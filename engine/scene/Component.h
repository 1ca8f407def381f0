#pragma once
// A behaviour attached to a GameObject. The engine runs its steps:
//   Awake, then OnEnable   when it is created on an active object (at once) or its object
//                          first becomes active; OnEnable again each time it is re-enabled
//   Start                  once, in the first frame it is enabled, before its first Update
//   FixedUpdate            once per fixed step of the frame
//   Update, LateUpdate     each frame while enabled on an active object
//   OnDisable, OnDestroy   when disabled or deactivated, and when destroyed
// A component destroyed during its own creation (Awake or the first OnEnable) gets no later
// step at all. Routines it starts stop when it is destroyed or its object is deactivated.
// Copyable components can be copied by Instantiate; one holding something that cannot be
// copied should delete its copy constructor.
#include <cstddef>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/scene/Object.h"

namespace scene {

class GameObject;
class RefRemap;

class Component : public Object {
 public:
  ~Component() override;
  Component& operator=(const Component&) = delete;

  GameObject& GetGameObject() const { return *_gameObject; }
  template <class T>
  T* GetComponent() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Runs the routine at once up to its first wait. Refused (and logged) on an inactive object.
  core::RoutineId StartRoutine(core::Routine routine);
  void StopRoutine(core::RoutineId id);
  void StopAllRoutines();

 protected:
  Component() = default;
  // A copy keeps the settings of its original and starts a life of its own.
  Component(const Component& other);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // After Instantiate: point Refs that name objects inside the copied hierarchy at the copies
  // (call `remap(ref)` for each such Ref field).
  virtual void RemapRefs(const RefRemap& /*remap*/) {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class SceneObjects;

  static constexpr std::size_t NOT_REGISTERED = static_cast<std::size_t>(-1);
  using CloneFn = std::unique_ptr<Component> (*)(const Component&);

  GameObject* _gameObject = nullptr;
  CloneFn _clone = nullptr;
  std::unique_ptr<core::RoutineRunner> _routines;
  std::size_t _registryIndex = NOT_REGISTERED;
  bool _enabled = true;
  bool _awoken = false;
  bool _enableDelivered = false;
  bool _startQueued = false;
  bool _started = false;
  bool _diedInCreation = false;
};

}  // namespace scene
