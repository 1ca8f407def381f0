#pragma once
// A service component on a new object of its own, named after its type and kept across scene
// loads. For a persistent singleton that already has its instance, the new copy destroys
// itself as it wakes: the instance that survives is returned, never the doomed copy.
#include <string>
#include <type_traits>

#include "Framework/Scripts/Common/DesignPattern/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneObjects.h"

template <class T>
T& RegisterMonoService() {
  const std::string name = core::TypeName<T>();
  scene::GameObject& object = name.empty() ? scene::GameObject::Create() : scene::GameObject::Create(name);
  scene::DontDestroyOnLoad(object);
  T& added = object.AddComponent<T>();
  core::Log::Info("Service {} registered", name);
  if constexpr (std::is_base_of_v<Singleton<T>, T>) {
    if (added.IsMarkedForDestroy() || object.IsMarkedForDestroy()) return Singleton<T>::Instance();
  }
  return added;
}
