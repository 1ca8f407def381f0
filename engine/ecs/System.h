#pragma once
// Base class of every system. A system says in OnCreate where it runs (UpdateInGroup, the
// ordering calls) and what it needs (RequireForUpdate); the world then calls OnUpdate once per
// frame (once per step in the fixed-step group) while it is enabled and its requirements hold.
// OnStartRunning and OnStopRunning mark the moments it starts and stops being updated.
#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/ecs/ComponentType.h"

namespace ecs {

class World;

// Group markers for UpdateInGroup.
struct InitializationGroup {};
struct SimulationGroup {};
struct FixedStepGroup {};

enum class SystemGroup : uint8_t { None, Initialization, Simulation, FixedStep };

// Place inside the fixed-step group; Default there means AfterPhysics. Other groups ignore it.
enum class Order : uint8_t { Default, BeforePhysics, Physics, AfterPhysics };

class System {
 public:
  System() = default;
  virtual ~System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  virtual void OnCreate() {}
  virtual void OnStartRunning() {}
  virtual void OnStopRunning() {}
  virtual void OnUpdate() {}
  virtual void OnDestroy() {}

  bool Enabled() const { return _enabled; }
  // A disabled system stops at its next update (OnStopRunning) or when the world is disposed.
  void SetEnabled(bool enabled) { _enabled = enabled; }
  bool IsRunning() const { return _running; }

  ecs::World& World() const { return *_world; }
  // The frame's scaled delta; the fixed step inside the fixed-step group.
  float DeltaTime() const;
  // Enabled and every required type has a live entity that is neither a template nor disabled.
  bool ShouldRun() const;

  SystemGroup Group() const { return _group; }
  Order Slot() const { return _order; }

 protected:
  template <class... Ts>
  void RequireForUpdate() {
    (_required.push_back(ComponentTypeId<Ts>()), ...);
  }

  template <class G>
  void UpdateInGroup(Order order = Order::Default) {
    if constexpr (std::is_same_v<G, InitializationGroup>) {
      SetGroup(SystemGroup::Initialization, order);
    } else if constexpr (std::is_same_v<G, FixedStepGroup>) {
      SetGroup(SystemGroup::FixedStep, order);
    } else {
      static_assert(std::is_same_v<G, SimulationGroup>, "unknown system group");
      SetGroup(SystemGroup::Simulation, order);
    }
  }
  template <class S>
  void UpdateBefore() {
    _before.emplace_back(typeid(S));
  }
  template <class S>
  void UpdateAfter() {
    _after.emplace_back(typeid(S));
  }
  // Left out of every group: the world or the owner calls it at its own point.
  void UpdateManually() { _group = SystemGroup::None; }
  void OrderFirst() { _rank = 0; }
  void OrderLast() { _rank = 2; }

 private:
  friend class World;
  friend class SystemSorter;

  void SetGroup(SystemGroup group, Order order);
  void Update();
  void Stop();

  ecs::World* _world = nullptr;
  std::vector<uint32_t> _required;
  std::vector<std::type_index> _before;
  std::vector<std::type_index> _after;
  SystemGroup _group = SystemGroup::Simulation;
  Order _order = Order::Default;
  int _rank = 1;
  bool _enabled = true;
  bool _running = false;
};

}  // namespace ecs
