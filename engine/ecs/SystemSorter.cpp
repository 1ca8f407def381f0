/*
 * Filters the systems down to one group and slot, turns their ordering links into a graph, then
 * repeatedly places the best system that waits on nothing.
 */
#include "engine/ecs/SystemSorter.h"

#include <stdexcept>
#include <string>
#include <typeindex>

namespace ecs {

namespace {

Order EffectiveSlot(const System& system) {
  return system.Slot() == Order::Default ? Order::AfterPhysics : system.Slot();
}

int FindByType(const std::vector<System*>& members, std::type_index type) {
  for (size_t i = 0; i < members.size(); ++i) {
    // Compares the exact dynamic type, so a link naming a base class matches nothing.
    if (std::type_index(typeid(*members[i])) == type) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::vector<System*> SystemSorter::Sorted(SystemGroup group, const Order* slot) const {
  std::vector<System*> members;
  for (const auto& system : _systems) {
    if (system->Group() != group) continue;
    if (slot != nullptr && EffectiveSlot(*system) != *slot) continue;
    members.push_back(system.get());
  }

  const size_t n = members.size();
  std::vector<std::vector<int>> next(n);
  // Counts links, not systems: a link declared from both sides adds 2 here and is in next twice,
  // so it is released twice too.
  std::vector<int> waitingOn(n, 0);
  auto link = [&](int first, int second) {
    next[first].push_back(second);
    ++waitingOn[second];
  };
  for (size_t i = 0; i < n; ++i) {
    for (const std::type_index& type : members[i]->_before) {
      const int other = FindByType(members, type);
      if (other >= 0) link(static_cast<int>(i), other);
    }
    for (const std::type_index& type : members[i]->_after) {
      const int other = FindByType(members, type);
      if (other >= 0) link(other, static_cast<int>(i));
    }
  }

  std::vector<System*> order;
  std::vector<bool> done(n, false);
  while (order.size() < n) {
    int best = -1;
    for (size_t i = 0; i < n; ++i) {
      if (done[i] || waitingOn[i] > 0) continue;
      // Strictly less, so equal ranks keep creation order. A rank 1 system that is free still
      // precedes a rank 0 one waiting on it.
      if (best < 0 || members[i]->_rank < members[best]->_rank) best = static_cast<int>(i);
    }
    if (best < 0) throw std::logic_error("system order has a cycle");
    done[best] = true;
    order.push_back(members[best]);
    for (int other : next[best]) --waitingOn[other];
  }
  return order;
}

}  // namespace ecs
