#pragma once
// A component with one instance for the whole application. The first one to wake claims the
// place and is kept across scene loads; a copy that a later scene brings destroys its own object
// as it wakes. Instance returns the claimed one, else finds a loaded one, else makes one (which
// wakes, and so is kept, before Instance returns).
//
//   class SystemManager final : public Singleton<SystemManager> { ... };
#include <string>

#include "Framework/Scripts/Common/DesignPattern/SingletonLookup.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

template <class T>
class Singleton : public scene::Component {
 public:
  static T& Instance() { return FindOrCreateInstance(HeldInstance<T>(), std::string(scene::GameObject::DEFAULT_NAME)); }

  virtual void Init() {}

 protected:
  // A derived class that wakes on its own calls this first.
  void Awake() override {
    if (ClaimPersistentInstance(HeldInstance<T>(), static_cast<T&>(*this))) OnAwake();
  }

  virtual void OnAwake() {}
};
