#pragma once
// The systems a new world starts with, as factories in registration order. The game fills it
// once at start-up; every world made from it gets fresh systems.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/World.h"

namespace ecs {

class SystemRegistry {
 public:
  static SystemRegistry& Instance();

  template <class T>
  void Add() {
    _factories.push_back([](World& world) { world.AddSystem<T>(); });
  }
  void Clear() { _factories.clear(); }

  // A world with one fresh instance of every registered system, created in registration order.
  std::unique_ptr<World> CreateWorld(std::string name) const;

 private:
  std::vector<std::function<void(World&)>> _factories;
};

}  // namespace ecs
