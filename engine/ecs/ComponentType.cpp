#include "engine/ecs/ComponentType.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace ecs::detail {

uint32_t NextComponentTypeId() {
  // For the process, as the type ids it hands out are: one per type, whatever the context.
  static std::atomic<uint32_t> next{0};
  const uint32_t id = next.fetch_add(1);
  if (id >= MAX_COMPONENT_TYPES) throw std::length_error("too many component types");
  return id;
}

std::string Demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace ecs::detail
