#pragma once
// The components of one type that are enabled now, in the order they were enabled, for the
// systems that walk them every frame (sprites to draw, canvases to lay out). A component adds
// itself in OnEnable and takes itself out in OnDisable and in its destructor.
#include <algorithm>
#include <vector>

#include "engine/core/Context.h"

namespace scene {

template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& Items() { return List(); }
  static void Add(T* item) { List().push_back(item); }
  static void Remove(T* item) { std::erase(List(), item); }

 private:
  struct Enabled {
    std::vector<T*> items;
  };
  static std::vector<T*>& List() { return core::Context::Current().template Get<Enabled>().items; }
};

}  // namespace scene
