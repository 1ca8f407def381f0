#pragma once
// One loaded scene: its name, build index and root objects. A scene being loaded holds its
// objects without running them until it is activated.
#include <memory>
#include <string>
#include <vector>

namespace scene {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  int BuildIndex() const { return _buildIndex; }
  bool IsActivated() const { return _activated; }

  std::size_t RootCount() const { return _roots.size(); }
  GameObject& Root(std::size_t index) const { return *_roots.at(index); }
  GameObject& CreateObject(std::string name);
  // Runs the creation steps of every active object in it; the scene manager calls this once
  // the scene is to be played.
  void Activate();

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class SceneObjects;

  void AdoptRoot(std::unique_ptr<GameObject> root);

  std::string _name;
  int _buildIndex;
  bool _activated = false;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace scene
