#pragma once
// The components of one type that are enabled now, in the order they were enabled, for the
// systems that walk them every frame (sprites to draw, canvases to lay out). A component adds
// itself in OnEnable and takes itself out in OnDisable and in its destructor.
#include <algorithm>
#include <vector>

namespace scene {

template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& Items() { return List(); }
  static void Add(T* item) { List().push_back(item); }
  static void Remove(T* item) { std::erase(List(), item); }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace scene
