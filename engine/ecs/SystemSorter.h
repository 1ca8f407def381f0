#pragma once
// Update order of the systems of one group (and slot): a topological sort of the
// UpdateBefore / UpdateAfter links, choosing among the systems that are free to go first the
// OrderFirst ones, then the unmarked, then OrderLast, each in creation order. Links to systems
// of other groups are ignored; a cycle throws.
#include <memory>
#include <vector>

#include "engine/ecs/System.h"

namespace ecs {

class SystemSorter {
 public:
  explicit SystemSorter(const std::vector<std::unique_ptr<System>>& systems) : _systems(systems) {}

  // slot: only systems of that fixed-step slot (Default counts as AfterPhysics); null: all.
  std::vector<System*> Sorted(SystemGroup group, const Order* slot) const;

 private:
  const std::vector<std::unique_ptr<System>>& _systems;
};

}  // namespace ecs
