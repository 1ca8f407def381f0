#include "engine/ecs/BakeContext.h"

#include "engine/ecs/Baker.h"
#include "engine/ecs/Transform.h"

namespace ecs {

namespace {

bool IsObjectField(const std::string& key) {
  return key == "name" || key == "position" || key == "rotation" || key == "scale" || key == "active" ||
         key == "children";
}

}  // namespace

BakeContext::BakeContext(ecs::World& world, std::filesystem::path dataFolder, const BakerRegistry* bakers)
    : _world(world), _dataFolder(std::move(dataFolder)), _bakers(bakers) {}

Entity BakeContext::CreateAdditionalEntity() {
  const Entity e = _world.CreateEntity();
  _made.push_back(e);
  if (_bakingTemplate) (void)_world.AddComponent<Prefab>(e);  // a new entity
  return e;
}

Entity BakeContext::BakeObject(const core::DataReader& object) {
  if (!object.IsObject()) object.Fail("expected an object");
  const Entity saved = _current;
  const std::string savedPath = _objectPath;
  _current = CreateAdditionalEntity();
  _objectPath = object.File() + ": " + (object.Path().empty() ? "(top)" : object.Path());

  object.String("name", "");  // for people reading the file; read so that it is checked
  LocalTransform transform;
  transform.position = object.Float3("position", float3(0.0f));
  if (object.Has("rotation")) transform.rotation = object["rotation"].AsQuaternion();
  transform.scale = object.Float("scale", 1.0f);
  // A new entity that no baker has seen yet: these adds succeed.
  (void)_world.AddComponent(_current, transform);
  (void)_world.AddComponent<LocalToWorld>(_current);
  if (!object.Bool("active", true)) (void)_world.AddComponent<Disabled>(_current);

  for (const std::string& key : object.Keys()) {
    if (IsObjectField(key)) continue;
    const BakerBase* baker = (_bakers != nullptr ? *_bakers : BakerRegistry::Instance()).Find(key);
    const core::DataReader component = object[key];
    if (baker == nullptr) component.Fail("no baker for the authoring component " + key);
    // A component that is not an object would bake from its defaults alone.
    if (!component.IsObject()) component.Fail("expected an object");
    baker->BakeFrom(component, *this);
  }
  if (object.Has("children")) {
    const Entity parent = _current;
    for (const core::DataReader& child : object["children"].Elements()) {
      (void)_world.SetParent(BakeObject(child), parent);  // a new child of a live parent: no loop
    }
  }

  const Entity baked = _current;
  _current = saved;
  _objectPath = savedPath;
  return baked;
}

core::DataReader BakeContext::ReadTemplateFile(const std::string& path) const {
  return core::DataReader::FromFile(_dataFolder / (path + ".json"));
}

Entity BakeContext::GetTemplate(const core::DataReader& field) {
  const std::string path = field.AsString();
  if (const auto it = _templates.find(path); it != _templates.end()) return it->second;
  const std::filesystem::path file = _dataFolder / (path + ".json");
  std::error_code error;  // a path too long for the file system is no template either
  if (!std::filesystem::is_regular_file(file, error)) field.Fail("no template " + path + " (" + file.string() + ")");
  return BakeTemplate(path, ReadTemplateFile(path));
}

Entity BakeContext::GetTemplate(const std::string& path) {
  if (const auto it = _templates.find(path); it != _templates.end()) return it->second;
  return BakeTemplate(path, ReadTemplateFile(path));
}

Entity BakeContext::BakeTemplate(const std::string& path, const core::DataReader& document) {
  if (!_templatesInProgress.insert(path).second) document.Fail("template " + path + " contains itself");
  const bool saved = _bakingTemplate;
  _bakingTemplate = true;
  const Entity root = BakeObject(document);
  _bakingTemplate = saved;
  _templatesInProgress.erase(path);
  _templates.emplace(path, root);
  return root;
}

void BakeContext::RollBack() {
  // Some went already, with a parent destroyed before them.
  for (auto it = _made.rbegin(); it != _made.rend(); ++it) (void)_world.DestroyEntity(*it);
  _made.clear();
  _templates.clear();
}

}  // namespace ecs
