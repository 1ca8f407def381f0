#include "engine/ecs/DefaultWorld.h"

#include <memory>

#include "engine/core/Context.h"
#include "engine/ecs/SystemRegistry.h"

namespace ecs {

namespace {
struct Holder {
  std::unique_ptr<World> world;
  ~Holder() {
    if (world) world->Dispose();
  }
};

std::unique_ptr<World>& Current() { return core::Context::Current().Get<Holder>().world; }

// Counts across contexts, so a holder of an earlier context's systems never takes a new world for its own.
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
