/*
 * Builds a world by running the stored factories in order, after the World constructor has added
 * its two command buffer systems.
 */
#include "engine/ecs/SystemRegistry.h"

#include "engine/core/Context.h"

namespace ecs {

SystemRegistry& SystemRegistry::Instance() { return core::Context::Current().Get<SystemRegistry>(); }

std::unique_ptr<World> SystemRegistry::CreateWorld(std::string name) const {
  auto world = std::make_unique<World>(std::move(name));
  for (const auto& factory : _factories) factory(*world);
  return world;
}

}  // namespace ecs
