#pragma once
// Random access to one component type by entity, as jobs use it. Checks the handle's version,
// so a handle of a destroyed entity finds nothing even after its slot is reused.
#include <stdexcept>

#include "engine/ecs/World.h"

namespace ecs {

template <class T>
class ComponentLookup {
 public:
  explicit ComponentLookup(World& world) : _pool(&world.GetPool<T>()) {}

  bool Has(Entity e) const { return _pool->Contains(e); }
  [[nodiscard]] T* TryGet(Entity e) const { return _pool->TryGet(e); }
  // Throws when e lacks T.
  T& Get(Entity e) const {
    T* value = TryGet(e);
    if (value == nullptr) throw std::out_of_range("entity has no " + TypeName<T>());
    return *value;
  }
  T& operator[](Entity e) const { return Get(e); }
  // False (and nothing written) when e lacks T.
  bool Set(Entity e, const T& value) const {
    T* current = TryGet(e);
    if (current == nullptr) return false;
    *current = value;
    return true;
  }

 private:
  Pool<T>* _pool;
};

}  // namespace ecs
