/*
 * Keeps the tree of game objects, finds objects by name and moves them about. An object in a tree
 * is held by one unique_ptr, in its parent's child list or its scene's root list; a move takes
 * that pointer out with Detach and hands it to AdoptChild or AdoptRoot. Attaching a component or
 * adopting a child sets the owner links first, then registers components, and only then lets
 * Lifecycle run steps, since those steps may use the links.
 */
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace scene {
namespace {

GameObject* FindIn(GameObject& object, std::string_view name) {
  if (!object.ActiveInHierarchy() || object.IsMarkedForDestroy()) return nullptr;
  if (object.Name() == name) return &object;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (GameObject* found = FindIn(object.Child(i), name)) return found;
  }
  return nullptr;
}

GameObject* FindInScene(const Scene& scene, std::string_view name) {
  if (!scene.IsActivated()) return nullptr;
  for (std::size_t i = 0; i < scene.RootCount(); ++i) {
    if (GameObject* found = FindIn(scene.Root(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject(Key, std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then own components, so no component outlives its object.
  _children.clear();
  _components.clear();
}

GameObject& GameObject::Create(std::string name) { return SceneManager::CreationScene().CreateObject(std::move(name)); }

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
  return std::make_unique<GameObject>(Key{}, std::move(name));
}

GameObject* GameObject::Find(std::string_view name) {
  if (GameObject* found = FindInScene(SceneManager::GetActiveScene(), name)) return found;
  return FindInScene(SceneManager::PersistentScene(), name);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  // Under an inactive parent the flag is recorded but nothing starts; the components run once the
  // parent is active as well.
  Lifecycle::Refresh(*this);
}

GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(Key{}, std::move(name));
  GameObject& created = *child;
  AdoptChild(std::move(child));
  return created;
}

GameObject& GameObject::Root() {
  GameObject* root = this;
  while (root->_parent) root = root->_parent;
  return *root;
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == _parent) return;
  // Contains counts the object itself, so making it its own parent is refused too. Both checks
  // come before Detach, so a throw leaves the tree as it was.
  if (parent && Contains(*parent)) throw std::invalid_argument("'" + _name + "' cannot move under its own descendant");
  if (!parent && !_scene) throw std::logic_error("'" + _name + "' is part of a template and has no scene to be a root of");
  Scene* scene = _scene;
  std::unique_ptr<GameObject> self = Detach();
  if (parent) {
    parent->AdoptChild(std::move(self));
  } else {
    scene->AdoptRoot(std::move(self));
  }
}

// With children A, B, C, a call on A detaches and appends it, giving B, C, A. The parent is read
// before Detach clears it. A template root has no list to move in and stays as it is.
void GameObject::SetAsLastSibling() {
  if (GameObject* parent = _parent) {
    parent->AdoptChild(Detach());
  } else if (Scene* scene = _scene) {
    scene->AdoptRoot(Detach());
  }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& added = *component;
  added._gameObject = this;
  _components.push_back(std::move(component));
  // In a template neither call runs. On an inactive object the component is registered, but its
  // Awake waits for a later Refresh.
  if (_scene) Lifecycle::Register(added);
  if (_live) Lifecycle::Activate(added);
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  GameObject& adopted = *child;
  adopted._parent = this;
  _children.push_back(std::move(child));
  adopted.SetSceneInTree(_scene);
  if (_scene) Lifecycle::RegisterTree(adopted);
  Lifecycle::Refresh(adopted);
}

std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = _parent ? _parent->_children : _scene->_roots;
  std::unique_ptr<GameObject> self;
  for (auto it = siblings.begin(); it != siblings.end(); ++it) {
    if (it->get() == this) {
      // Moved out first, so that erase does not destroy the object. Its scene pointer and liveness
      // stay as they were until it is adopted again.
      self = std::move(*it);
      siblings.erase(it);
      break;
    }
  }
  _parent = nullptr;
  return self;
}

void GameObject::SetSceneInTree(Scene* scene) {
  _scene = scene;
  for (auto& child : _children) child->SetSceneInTree(scene);
}

bool GameObject::Contains(const GameObject& other) const {
  for (const GameObject* node = &other; node; node = node->_parent) {
    if (node == this) return true;
  }
  return false;
}

float4x4 GameObject::LocalToWorld() const {
  // Scale applies first, then rotation, then translation, then the parent's matrix. Under an
  // unrotated parent at x = 10 with scale 2, a child at x = 1 has its origin at 10 + 2 * 1 = 12.
  float4x4 local = glm::translate(float4x4(1.0f), transform.localPosition) * glm::mat4_cast(transform.localRotation) *
                   glm::scale(float4x4(1.0f), transform.localScale);
  return _parent ? _parent->LocalToWorld() * local : local;
}

}  // namespace scene
