#pragma once
// An entity handle: a slot index plus the slot's version when the handle was made. A slot's
// version rises each time its entity is destroyed, so an old handle stops finding anything.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace ecs {

struct Entity {
  uint32_t index = 0;
  uint32_t version = 0;  // 0 never names a live entity

  static constexpr Entity Null() { return Entity{}; }
  constexpr bool IsNull() const { return version == 0; }

  friend constexpr bool operator==(Entity a, Entity b) = default;
  friend constexpr bool operator<(Entity a, Entity b) {
    return a.index != b.index ? a.index < b.index : a.version < b.version;
  }
};

}  // namespace ecs

template <>
struct std::hash<ecs::Entity> {
  size_t operator()(ecs::Entity e) const noexcept {
    return std::hash<uint64_t>{}((uint64_t{e.version} << 32) | e.index);
  }
};
