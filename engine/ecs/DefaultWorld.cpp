#include "engine/ecs/DefaultWorld.h"

#include <memory>

#include "engine/ecs/SystemRegistry.h"

namespace ecs {

namespace {
std::unique_ptr<World>& Current() {
  static std::unique_ptr<World> world;
  return world;
}
}  // namespace

World& DefaultWorld::Get() {
  if (!Current()) Current() = SystemRegistry::Instance().CreateWorld(NAME);
  return *Current();
}

bool DefaultWorld::Exists() { return Current() != nullptr; }

World& DefaultWorld::Reset() {
  Destroy();
  return Get();
}

void DefaultWorld::Destroy() {
  if (Current()) Current()->Dispose();
  Current().reset();
}

}  // namespace ecs
