/*
 * The registry comes from the current context; Find gives null for an unregistered key, which
 * BakeObject turns into a load failure.
 */
#include "engine/ecs/Baker.h"

#include "engine/core/Context.h"

namespace ecs {

BakerRegistry& BakerRegistry::Instance() { return core::Context::Current().Get<BakerRegistry>(); }

const BakerBase* BakerRegistry::Find(const std::string& authoringName) const {
  const auto it = _bakers.find(authoringName);
  return it == _bakers.end() ? nullptr : it->second.get();
}

}  // namespace ecs
