#include "engine/ecs/DefaultWorld.h"

#include <memory>

#include "engine/ecs/SystemRegistry.h"

namespace ecs {

namespace {
std::unique_ptr<World>& Current() {
  static std::unique_ptr<World> world;
  return world;
}

std::uint64_t generation = 0;
}  // namespace

World& DefaultWorld::Get() {
  if (!Current()) {
    Current() = SystemRegistry::Instance().CreateWorld(NAME);
    ++generation;
  }
  return *Current();
}

bool DefaultWorld::Exists() { return Current() != nullptr; }

std::uint64_t DefaultWorld::Generation() { return generation; }

World& DefaultWorld::Reset() {
  Destroy();
  return Get();
}

void DefaultWorld::Destroy() {
  if (Current()) Current()->Dispose();
  Current().reset();
}

}  // namespace ecs
