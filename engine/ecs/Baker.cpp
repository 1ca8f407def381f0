#include "engine/ecs/Baker.h"

namespace ecs {

BakerRegistry& BakerRegistry::Instance() {
  static BakerRegistry registry;
  return registry;
}

const BakerBase* BakerRegistry::Find(const std::string& authoringName) const {
  const auto it = _bakers.find(authoringName);
  return it == _bakers.end() ? nullptr : it->second.get();
}

}  // namespace ecs
