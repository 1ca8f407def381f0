#pragma once
// A named node of a scene: tag, active flag, parent and children, components and a local
// transform. Root objects belong to their scene, children to their parent, components to
// their object. Templates (see Resources) are objects outside every scene: they never run.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace scene {

class Scene;

struct Transform {
  float3 localPosition{0.0f};
  quaternion localRotation = math::IdentityRotation();
  float3 localScale{1.0f};
};

class GameObject final : public Object {
  struct Key {};

 public:
  static constexpr std::string_view DEFAULT_NAME = "New Game Object";
  static constexpr std::string_view DEFAULT_TAG = "Untagged";

  // A new root object in the active scene (or in the scene a loader is building).
  static GameObject& Create(std::string name = std::string(DEFAULT_NAME));
  // An object outside every scene, for templates and tests.
  static std::unique_ptr<GameObject> CreateTemplate(std::string name);
  // The first active object with this name in the loaded scenes.
  static GameObject* Find(std::string_view name);

  GameObject(Key, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  GameObject* Parent() const { return _parent; }
  // Null makes it a root of its scene. Moving under one's own descendant throws.
  void SetParent(GameObject* parent);
  // Moves it to the end of its parent's children (or of its scene's roots): drawn on top.
  void SetAsLastSibling();
  std::size_t ChildCount() const { return _children.size(); }
  GameObject& Child(std::size_t index) const { return *_children.at(index); }
  GameObject& CreateChild(std::string name);
  GameObject& Root();

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren() const;
  std::size_t ComponentCount() const { return _components.size(); }
  Component& ComponentAt(std::size_t index) const { return *_components.at(index); }

  // Null for a template.
  Scene* GetScene() const { return _scene; }
  bool IsTemplate() const { return _scene == nullptr; }

  float4x4 LocalToWorld() const;

  Transform transform;

 private:
  friend class Component;
  friend class Lifecycle;
  friend class Scene;
  friend class SceneObjects;

  void AttachComponent(std::unique_ptr<Component> component);
  void AdoptChild(std::unique_ptr<GameObject> child);
  // Takes this object away from its owner (parent or scene); the caller owns it then.
  std::unique_ptr<GameObject> Detach();
  void SetSceneInTree(Scene* scene);
  bool Contains(const GameObject& other) const;

  std::string _name;
  std::string _tag{DEFAULT_TAG};
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  // Active in an activated scene: its components run.
  bool _live = false;
  GameObject* _parent = nullptr;
  Scene* _scene = nullptr;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  if constexpr (std::is_copy_constructible_v<T>) {
    component->_clone = [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
  }
  AttachComponent(std::move(component));
  return added;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : _components) {
    if (component->IsMarkedForDestroy()) continue;
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren() const {
  if (!_activeInHierarchy) return nullptr;
  if (T* found = GetComponent<T>()) return found;
  for (const auto& child : _children) {
    if (T* found = child->GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

}  // namespace scene
