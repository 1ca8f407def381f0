#pragma once
// Making, finding, keeping and destroying scene objects.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Ref.h"

namespace scene {

class SceneObjects {
 public:
  // A deep copy (components, children, Refs inside remapped) named "<name>(Clone)", placed
  // under `parent` or as a root of the creation scene; its creation steps run at once when
  // it is active. Throws for a component that cannot be copied.
  static GameObject& Instantiate(const GameObject& original, GameObject* parent);
  // Marks now (Refs read empty from here on), removes at the end of the frame; with a delay,
  // marks once that much scaled time has passed.
  static void Destroy(Object& object, float delay);
  // Moves the object's root to the persistent scene.
  static void DontDestroyOnLoad(GameObject& object);

 private:
  static std::unique_ptr<GameObject> CopyTree(const GameObject& original, RefRemap& remap,
                                              std::vector<Component*>& copies);
};

inline GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr) {
  return SceneObjects::Instantiate(original, parent);
}

inline GameObject& Instantiate(const GameObject& original, float3 position, quaternion rotation,
                               GameObject* parent = nullptr) {
  GameObject& copy = SceneObjects::Instantiate(original, parent);
  copy.transform.localPosition = position;
  copy.transform.localRotation = rotation;
  return copy;
}

// Copies the component's object and returns the copy's matching component.
template <class T>
  requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, GameObject* parent = nullptr) {
  const GameObject& source = original.GetGameObject();
  // Marked components are not copied, so count only the others.
  std::size_t index = 0;
  for (std::size_t i = 0; &source.ComponentAt(i) != &original; ++i) {
    if (!source.ComponentAt(i).IsMarkedForDestroy()) ++index;
  }
  GameObject& copy = SceneObjects::Instantiate(source, parent);
  return static_cast<T&>(copy.ComponentAt(index));
}

inline void Destroy(Object& object, float delay = 0.0f) { SceneObjects::Destroy(object, delay); }

template <class T>
void Destroy(const Ref<T>& ref, float delay = 0.0f) {
  if (T* target = ref.Get()) SceneObjects::Destroy(*target, delay);
}

inline void DontDestroyOnLoad(GameObject& object) { SceneObjects::DontDestroyOnLoad(object); }
inline void DontDestroyOnLoad(Component& component) { SceneObjects::DontDestroyOnLoad(component.GetGameObject()); }

// The first findable component of type T in creation order, or null.
template <class T>
T* FindObjectOfType() {
  for (Component* component : Lifecycle::Components()) {
    if (!component || !Lifecycle::IsFindable(*component)) continue;
    if (T* found = dynamic_cast<T*>(component)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> found;
  for (Component* component : Lifecycle::Components()) {
    if (!component || !Lifecycle::IsFindable(*component)) continue;
    if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
  }
  return found;
}

}  // namespace scene
