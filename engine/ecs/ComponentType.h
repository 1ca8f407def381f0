#pragma once
// Component type ids (dense, shared by every world), the per-entity set of component types and
// the compile-time test for components that hold entity references.
#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/ecs/Entity.h"

namespace ecs {

inline constexpr uint32_t MAX_COMPONENT_TYPES = 256;

namespace detail {
uint32_t NextComponentTypeId();
std::string Demangle(const char* mangled);
}  // namespace detail

namespace detail {
template <class T>
uint32_t TypeIdOf() {
  static const uint32_t id = NextComponentTypeId();
  return id;
}
}  // namespace detail

// One id per component type: `const T` and `T&` are T.
template <class T>
uint32_t ComponentTypeId() {
  return detail::TypeIdOf<std::remove_cvref_t<T>>();
}

template <class T>
std::string TypeName() {
  return detail::Demangle(typeid(T).name());
}

// A component with entity fields exposes each of them to `fn(Entity&)` so that copies of a
// template group and command-buffer playback can point them at the right entities.
template <class T>
concept HasEntityFields = requires(T& value) { value.ForEachEntity([](Entity&) {}); };

// Maps an entity to its replacement; entities it does not know come back unchanged.
struct EntityRemap {
  const void* context;
  Entity (*map)(const void* context, Entity e);
  Entity operator()(Entity e) const { return map(context, e); }
};

template <class T>
void RemapEntityFields(T& value, const EntityRemap& remap) {
  if constexpr (HasEntityFields<T>) {
    value.ForEachEntity([&remap](Entity& e) { e = remap(e); });
  }
}

class ComponentMask {
 public:
  void Set(uint32_t id) { _words[id >> 6] |= uint64_t{1} << (id & 63); }
  void Reset(uint32_t id) { _words[id >> 6] &= ~(uint64_t{1} << (id & 63)); }
  bool Test(uint32_t id) const { return (_words[id >> 6] >> (id & 63)) & 1; }
  void Clear() { *this = ComponentMask{}; }

  bool ContainsAll(const ComponentMask& other) const {
    for (int i = 0; i < WORDS; ++i) {
      if ((_words[i] & other._words[i]) != other._words[i]) return false;
    }
    return true;
  }
  bool Intersects(const ComponentMask& other) const {
    for (int i = 0; i < WORDS; ++i) {
      if (_words[i] & other._words[i]) return true;
    }
    return false;
  }

  // Calls fn(id) for each set id, lowest first.
  template <class F>
  void ForEach(F&& fn) const {
    for (int i = 0; i < WORDS; ++i) {
      for (uint64_t w = _words[i]; w != 0; w &= w - 1) {
        fn(static_cast<uint32_t>(i * 64 + std::countr_zero(w)));
      }
    }
  }

 private:
  static constexpr int WORDS = MAX_COMPONENT_TYPES / 64;
  uint64_t _words[WORDS]{};
};

}  // namespace ecs
