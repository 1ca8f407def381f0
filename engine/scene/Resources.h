#pragma once
// Templates by path ("Prefabs/Boxes/ConfirmBox"). A path names a builder that fills a template
// object; the template is built on its first Load and kept. Instantiate makes scene copies.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace scene {

using TemplateBuilder = std::function<void(GameObject& root)>;

class Resources {
 public:
  static void Register(std::string path, TemplateBuilder builder);
  // The template at `path`, named after the path's last part; empty and logged when missing.
  static Ref<GameObject> Load(std::string_view path);
  // The template's root component of type T; empty and logged when either is missing.
  template <class T>
  static Ref<T> Load(std::string_view path);
  // Drops built templates that no Ref names (the root or a root component); they are rebuilt
  // on their next Load.
  static void UnloadUnusedAssets();
};

template <class T>
Ref<T> Resources::Load(std::string_view path) {
  Ref<GameObject> root = Load(path);
  if (!root) return {};
  T* component = root->GetComponent<T>();
  if (!component) core::Log::Warning("Resources: template '{}' has no {}", path, core::TypeName<T>());
  return Ref<T>(component);
}

}  // namespace scene
