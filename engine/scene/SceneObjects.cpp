/*
 * Copies object trees and moves objects between owners. Instantiate works in three passes:
 * CopyTree duplicates the tree while recording which copy stands for which original, the copied
 * components then have their Refs remapped, and the finished tree is adopted by a parent or scene.
 * Until that adoption the copy belongs to a local pointer, so an exception from copying discards
 * it and leaves the scene unchanged.
 */
#include "engine/scene/SceneObjects.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace scene {

std::unique_ptr<GameObject> SceneObjects::CopyTree(const GameObject& original, RefRemap& remap,
                                                   std::vector<Component*>& copies) {
  auto copy = GameObject::CreateTemplate(original._name);
  remap.Add(original, *copy);
  copy->_tag = original._tag;
  copy->_activeSelf = original._activeSelf;
  copy->transform = original.transform;
  for (const auto& component : original._components) {
    // Components marked for destruction are left out, and the rest keep their order. The component
    // form of Instantiate counts on both to find the matching copy: with components A, marked B
    // and C, C is at index 1 in the copy.
    if (component->IsMarkedForDestroy()) continue;
    if (!component->_clone) {
      throw std::logic_error("cannot copy '" + original._name + "': " + core::TypeName(typeid(*component)) +
                             " is not copyable");
    }
    std::unique_ptr<Component> componentCopy = component->_clone(*component);
    // The clone function is carried over so that the copy can itself be instantiated.
    componentCopy->_clone = component->_clone;
    componentCopy->_gameObject = copy.get();
    remap.Add(*component, *componentCopy);
    copies.push_back(componentCopy.get());
    copy->_components.push_back(std::move(componentCopy));
  }
  for (const auto& child : original._children) {
    if (child->IsMarkedForDestroy()) continue;
    auto childCopy = CopyTree(*child, remap, copies);
    childCopy->_parent = copy.get();
    copy->_children.push_back(std::move(childCopy));
  }
  return copy;
}

GameObject& SceneObjects::Instantiate(const GameObject& original, GameObject* parent) {
  RefRemap remap;
  std::vector<Component*> copies;
  std::unique_ptr<GameObject> copy = CopyTree(original, remap, copies);
  // The suffix goes on the root alone: "Enemy" with a child "Gun" becomes "Enemy(Clone)" with a
  // child "Gun".
  copy->_name += "(Clone)";
  // Remapping waits for the whole tree, since a Ref may point to an object copied later. It must
  // also precede adoption, which can run creation steps that would otherwise reach into the
  // original.
  for (Component* component : copies) component->RemapRefs(remap);
  GameObject& placed = *copy;
  if (parent) {
    parent->AdoptChild(std::move(copy));
  } else {
    SceneManager::CreationScene().AdoptRoot(std::move(copy));
  }
  return placed;
}

void SceneObjects::Destroy(Object& object, float delay) { Lifecycle::Destroy(object, delay); }

void SceneObjects::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.Root();
  if (root.IsTemplate()) {
    core::Log::Warning("'{}' is a template; only scene objects can be kept across loads", root.Name());
    return;
  }
  Scene& persistent = SceneManager::PersistentScene();
  if (root.GetScene() == &persistent) return;
  // Detach gives up ownership of the root, and AdoptRoot takes it over along with the children.
  persistent.AdoptRoot(root.Detach());
}

}  // namespace scene
