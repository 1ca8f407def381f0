#pragma once
// What every scene singleton shares: where its instance is held, how it reaches it, and how a
// persistent one claims the place as it wakes.
#include <string>

#include "engine/core/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObjects.h"

// The instance a singleton of T holds, kept in the current context: a fresh one (a test's) holds none.
template <class T>
scene::Ref<T>& HeldInstance() {
  struct Held {
    scene::Ref<T> instance;
  };
  return core::Context::Current().Get<Held>().instance;
}

// The one it holds while that lives, else a loaded, active one found in the scenes, else a new
// object made for it.
template <class T>
T& FindOrCreateInstance(scene::Ref<T>& instance, const std::string& newObjectName) {
  if (!instance) instance = scene::FindObjectOfType<T>();
  // Adding runs the component's creation step at once, so a persistent one is already kept.
  if (!instance) instance = &scene::GameObject::Create(newObjectName).AddComponent<T>();
  return *instance;
}

// On waking: the first claims the place and is kept across scene loads (true); a later copy
// destroys its own object; the instance itself, already claimed by a finder, does nothing.
template <class T>
bool ClaimPersistentInstance(scene::Ref<T>& instance, T& self) {
  if (!instance) {
    instance = &self;
    scene::DontDestroyOnLoad(self.GetGameObject());
    return true;
  }
  if (instance.Get() != &self) scene::Destroy(self.GetGameObject());
  return false;
}
