#pragma once
// Random access to one component type by entity, as jobs use it. Checks the handle's version,
// so a handle of a destroyed entity finds nothing even after its slot is reused.
#include <stdexcept>
#include <type_traits>

#include "engine/ecs/World.h"

namespace ecs {

// ComponentLookup<const T> reads only: what it finds is const, and it has no Set.
template <class T>
class ComponentLookup {
  using Stored = std::remove_const_t<T>;

 public:
  explicit ComponentLookup(World& world) : _pool(&world.GetPool<Stored>()) {}

  bool Has(Entity e) const { return _pool->Contains(e); }
  [[nodiscard]] T* TryGet(Entity e) const { return _pool->TryGet(e); }
  // Throws when e lacks T.
  T& Get(Entity e) const {
    T* value = TryGet(e);
    if (value == nullptr) throw std::out_of_range("entity has no " + TypeName<Stored>());
    return *value;
  }
  T& operator[](Entity e) const { return Get(e); }
  // False (and nothing written) when e lacks T.
  bool Set(Entity e, const Stored& value) const
    requires(!std::is_const_v<T>)
  {
    T* current = TryGet(e);
    if (current == nullptr) return false;
    *current = value;
    return true;
  }

 private:
  Pool<Stored>* _pool;
};

}  // namespace ecs
