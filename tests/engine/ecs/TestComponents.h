#pragma once
// Small components shared by the run-time tests.
#include <string>
#include <vector>

#include "engine/ecs/Entity.h"

struct Health {
  float value = 0.0f;
};
struct Speed {
  float value = 0.0f;
};
struct EnemyMark {};
struct Counter {
  int count = 0;
};
// Managed: owns heap data, copied whole.
struct Label {
  std::string text;
};
// A dynamic buffer.
struct Waypoints {
  std::vector<float> points;
};
// Points at another entity: a target or a link inside a template group.
struct Target {
  ecs::Entity entity;

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(entity);
  }
};
