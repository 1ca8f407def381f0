/*
 * Owns a scene's root objects and passes each new tree to Lifecycle, whether the scene is already
 * activated or still being built.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

namespace scene {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
  auto object = GameObject::CreateTemplate(std::move(name));
  GameObject& created = *object;
  AdoptRoot(std::move(object));
  return created;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
  GameObject& adopted = *root;
  adopted._parent = nullptr;
  _roots.push_back(std::move(root));
  // The whole tree must know its scene before Lifecycle registers and refreshes it, since the
  // refresh can run component code.
  adopted.SetSceneInTree(this);
  Lifecycle::RegisterTree(adopted);
  Lifecycle::Refresh(adopted);
}

void Scene::Activate() {
  _activated = true;
  Lifecycle::RefreshAll(Lifecycle::Handles(_roots), nullptr);
}

}  // namespace scene
