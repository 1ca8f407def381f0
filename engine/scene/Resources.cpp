#include "engine/scene/Resources.h"

#include <exception>

#include "engine/scene/Runtime.h"

namespace scene {
namespace {

std::string LastPart(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Someone holds a Ref to the template or to one of its root components (what Load hands
// out). Refs to its children are not counted: the template's own parts hold those.
bool IsReferenced(const GameObject& root) {
  if (root.Handle().use_count() > 1) return true;
  for (std::size_t i = 0; i < root.ComponentCount(); ++i) {
    if (root.ComponentAt(i).Handle().use_count() > 1) return true;
  }
  return false;
}

}  // namespace

void Resources::Register(std::string path, TemplateBuilder builder) {
  Runtime& runtime = TheRuntime();
  runtime.templates.erase(path);
  runtime.templateBuilders[std::move(path)] = std::move(builder);
}

Ref<GameObject> Resources::Load(std::string_view path) {
  Runtime& runtime = TheRuntime();
  if (auto built = runtime.templates.find(path); built != runtime.templates.end()) return Ref<GameObject>(*built->second);
  auto entry = runtime.templateBuilders.find(path);
  if (entry == runtime.templateBuilders.end()) {
    core::Log::Warning("Resources: nothing at path '{}'", path);
    return {};
  }
  auto root = GameObject::CreateTemplate(LastPart(path));
  try {
    entry->second(*root);
  } catch (const std::exception& e) {
    core::Log::Error("Resources: template '{}' failed to build: {}", path, e.what());
    return {};
  }
  Ref<GameObject> loaded(*root);
  runtime.templates.emplace(std::string(path), std::move(root));
  return loaded;
}

void Resources::UnloadUnusedAssets() {
  std::erase_if(TheRuntime().templates, [](const auto& entry) { return !IsReferenced(*entry.second); });
}

}  // namespace scene
