#pragma once
// What a baker sees while one scene (and the templates it refers to) is baked: the entity of
// the object being baked, the world, and the templates by path. Templates are baked once per
// scene load, marked Prefab with all their children. A failed load destroys everything it made.
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/DataReader.h"
#include "engine/ecs/World.h"

namespace ecs {

class BakerRegistry;

class BakeContext {
 public:
  // Bakes with the current context's bakers, or with `bakers` when given.
  BakeContext(ecs::World& world, std::filesystem::path dataFolder, const BakerRegistry* bakers = nullptr);

  ecs::World& World() const { return _world; }
  // The entity of the object being baked.
  Entity GetEntity() const { return _current; }
  Entity CreateAdditionalEntity();

  // Adding a component the entity already has is a data error (two bakers disagree).
  template <class T>
  void AddComponent(T value) {
    AddComponent(_current, std::move(value));
  }
  template <class T>
  void AddComponent(Entity e, T value) {
    if (!_world.AddComponent<T>(e, std::move(value))) {
      throw core::DataError(_objectPath + ": " + TypeName<T>() + " added twice");
    }
    if (_bakingTemplate) (void)_world.AddComponent<Prefab>(e);  // false when marked already
  }

  // The template entity of a path such as "Prefabs/Enemies/Potato" (the file
  // <data>/Prefabs/Enemies/Potato.json), the path read from `field`, whose name a failure gives.
  Entity GetTemplate(const core::DataReader& field);
  Entity GetTemplate(const std::string& path);

  // Bakes a document's object (with its children); returns its entity.
  Entity BakeObject(const core::DataReader& object);
  // Destroys every entity made so far; used when a load fails.
  void RollBack();

 private:
  core::DataReader ReadTemplateFile(const std::string& path) const;
  Entity BakeTemplate(const std::string& path, const core::DataReader& document);

  ecs::World& _world;
  std::filesystem::path _dataFolder;
  const BakerRegistry* _bakers;
  std::unordered_map<std::string, Entity> _templates;
  std::unordered_set<std::string> _templatesInProgress;
  std::vector<Entity> _made;
  Entity _current;
  std::string _objectPath;
  bool _bakingTemplate = false;
};

}  // namespace ecs
