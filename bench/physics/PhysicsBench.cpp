// Cost of one physics step through the bridge (matching bodies, placing transforms, velocities
// in and out, gathering every touching pair) against Box2D stepping the same bodies by hand.
// A crowd of 1000 dynamic circles presses toward one point, raising collision events among
// themselves, while 200 kinematic trigger circles circle through it. Only the step is timed:
// the steering that feeds both is the game's work, not the bridge's.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/support/Must.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsBodyKind.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsVelocity.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int CROWD = 1000;
constexpr int TRIGGERS = 200;
// 240 steps are 4 simulated seconds, in which a circle moving freely at speed 3 covers 12 units.
// That gives the crowd, which starts 4 to 23 units out, time to press together before timing
// begins.
constexpr int WARM_UP_STEPS = 240;
constexpr int MEASURED_STEPS = 600;
constexpr float STEP = 1.0f / 60.0f;
constexpr float CROWD_RADIUS = 0.3f;
constexpr float TRIGGER_RADIUS = 0.4f;
constexpr float SPEED = 3.0f;

float2 CrowdStart(int i) {
  const float angle = 2.39996f * static_cast<float>(i);  // golden angle: an even disc
  return float2(std::cos(angle), std::sin(angle)) * (4.0f + 0.6f * std::sqrt(static_cast<float>(i)));
}

// A pure function of index and step, so both simulations get identical positions as long as their
// step counters agree. Orbits run from 2 to 7.97 units, and at 0.02 radians a step a full turn
// takes about 314 steps.
float2 TriggerAt(int i, int step) {
  const float orbit = 2.0f + 0.03f * static_cast<float>(i);
  const float angle = 0.1f * static_cast<float>(i) + 0.02f * static_cast<float>(step);
  return float2(std::cos(angle), std::sin(angle)) * orbit;
}

// Velocity toward the origin at constant speed. The safe form covers a circle exactly at the
// origin, where plain normalising would divide by zero.
float2 Steer(float2 position) { return -math::SafeNormalize(position) * SPEED; }

using Clock = std::chrono::steady_clock;

// Medians handed from the benchmark to main, which prints them after the library has finished.
// They stay 0 if the benchmark did not run.
double g_bridgeMs = 0.0;
double g_rawMs = 0.0;

struct Bridge {
  ecs::World world{"bench"};
  physics::PhysicsWorld physics;
  std::vector<ecs::Entity> crowd;
  std::vector<ecs::Entity> triggers;
  int step = 0;

  Bridge() {
    for (int i = 0; i < CROWD; ++i) {
      const ecs::Entity e = world.CreateEntity();
      bench::Must(world.AddComponent(e, ecs::LocalTransform::FromPosition(float3(CrowdStart(i), 0.0f))));
      bench::Must(world.AddComponent(e, physics::PhysicsCollider::Circle(CROWD_RADIUS,
                                                             physics::ColliderResponse::CollideRaiseCollisionEvents)));
      bench::Must(world.AddComponent(e, physics::PhysicsBodyKind::Dynamic));
      bench::Must(world.AddComponent(e, physics::PhysicsVelocity{}));
      // The raw side gives its dynamic bodies mass 1 and no rotation. The two set-ups have to be
      // changed together, or the position check at the end of the benchmark fails.
      bench::Must(world.AddComponent(e, physics::PhysicsMass{1.0f, float3(0.0f)}));
      crowd.push_back(e);
    }
    for (int i = 0; i < TRIGGERS; ++i) {
      const ecs::Entity e = world.CreateEntity();
      bench::Must(world.AddComponent(e, ecs::LocalTransform::FromPosition(float3(TriggerAt(i, 0), 0.0f))));
      bench::Must(world.AddComponent(e, physics::PhysicsCollider::Circle(TRIGGER_RADIUS,
                                                             physics::ColliderResponse::RaiseTriggerEvents)));
      // Triggers get no PhysicsVelocity; Feed relies on this to steer the crowd alone.
      bench::Must(world.AddComponent(e, physics::PhysicsBodyKind::Kinematic));
      triggers.push_back(e);
    }
  }

  // Prepares the inputs of one step, untimed. The query matches the crowd and not the triggers,
  // which have no velocity and are moved by writing their position. The step counter rises after
  // use, so the first call repeats the starting positions of step 0, exactly as Raw::Feed does.
  void Feed() {
    world.Query<ecs::LocalTransform, physics::PhysicsVelocity>().ForEach(
        [](ecs::LocalTransform& t, physics::PhysicsVelocity& v) { v.linear = float3(Steer(float2(t.position)), 0.0f); });
    for (int i = 0; i < TRIGGERS; ++i) {
      world.GetComponent<ecs::LocalTransform>(triggers[static_cast<size_t>(i)]).position = float3(TriggerAt(i, step), 0.0f);
    }
    ++step;
  }
  void Step() { physics.Step(world, STEP); }
};

// The same bodies driven through Box2D directly. Feed fills the two input buffers and Step hands
// them to the bodies, so passing the inputs in is part of the timed work here as it is for the
// bridge. The body pointers are owned by the b2World and are valid while it lives.
struct Raw {
  b2World world{b2Vec2(0.0f, 0.0f)};
  std::vector<b2Body*> crowd;
  std::vector<b2Body*> triggers;
  std::vector<b2Vec2> velocities;
  std::vector<b2Vec2> triggerPositions;
  int step = 0;

  Raw() {
    // Sleeping is turned off here and in each body definition, so circles that come to rest still
    // cost their full share of a step.
    world.SetAllowSleeping(false);
    b2MassData mass;
    mass.mass = 1.0f;
    mass.center.SetZero();
    mass.I = 0.0f;
    for (int i = 0; i < CROWD; ++i) {
      const float2 p = CrowdStart(i);
      b2Body* body = MakeBody(b2_dynamicBody, p, CROWD_RADIUS, false);
      body->SetFixedRotation(true);
      // Must follow SetFixedRotation, which recomputes the mass from the fixtures. Their density
      // is 0, so the explicit mass of 1 would be lost in the opposite order.
      body->SetMassData(&mass);
      crowd.push_back(body);
    }
    for (int i = 0; i < TRIGGERS; ++i) triggers.push_back(MakeBody(b2_kinematicBody, TriggerAt(i, 0), TRIGGER_RADIUS, true));
    // Sized once, because Feed writes by index and does not grow the buffers.
    velocities.resize(crowd.size());
    triggerPositions.resize(triggers.size());
  }

  // The definitions and the shape can be locals because Box2D copies what it needs from them,
  // cloning the shape in CreateFixture. A sensor fixture reports overlaps but does not push other
  // bodies.
  b2Body* MakeBody(b2BodyType type, float2 p, float radius, bool sensor) {
    b2BodyDef def;
    def.type = type;
    def.allowSleep = false;
    def.position.Set(p.x, p.y);
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 0.0f;
    fixture.isSensor = sensor;
    body->CreateFixture(&fixture);
    return body;
  }

  void Feed() {
    for (size_t i = 0; i < crowd.size(); ++i) {
      const b2Vec2& p = crowd[i]->GetPosition();
      const float2 v = Steer(float2(p.x, p.y));
      velocities[i].Set(v.x, v.y);
    }
    for (int i = 0; i < TRIGGERS; ++i) {
      const float2 p = TriggerAt(i, step);
      triggerPositions[static_cast<size_t>(i)].Set(p.x, p.y);
    }
    ++step;
  }
  void Step() {
    for (size_t i = 0; i < crowd.size(); ++i) crowd[i]->SetLinearVelocity(velocities[i]);
    for (size_t i = 0; i < triggers.size(); ++i) triggers[i]->SetTransform(triggerPositions[i], 0.0f);
    // Time step and iteration counts are the bridge's own; different values would change both the
    // cost and the resulting positions.
    world.Step(STEP, physics::PhysicsWorld::VELOCITY_ITERATIONS, physics::PhysicsWorld::POSITION_ITERATIONS);
  }
};

// Takes a copy because nth_element reorders it. The input must not be empty. For an even count it
// gives the upper of the two middle values: {4, 1, 3, 2} has index 2, so the result is 3.
double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Both run side by side, step for step, taking turns at going first, so that a busy machine
// slows both alike; medians keep the odd descheduled step out of the figures.
void BridgeAgainstRaw(benchmark::State& state) {
  Bridge bridge;
  Raw raw;
  for (int i = 0; i < WARM_UP_STEPS; ++i) {
    bridge.Feed();
    bridge.Step();
    raw.Feed();
    raw.Step();
  }
  std::vector<double> bridgeSeconds;
  std::vector<double> rawSeconds;
  auto timed = [](auto& sim) {
    const auto start = Clock::now();
    sim.Step();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  for (auto _ : state) {
    bridge.Feed();
    raw.Feed();
    // Parity of the samples so far decides who goes first. At iteration 0 the size is 0 and the
    // bridge leads; at iteration 1 raw leads, so the bridge's time is in second. The two pushes
    // below undo the swap, so each list holds one simulation's times.
    const bool bridgeFirst = bridgeSeconds.size() % 2 == 0;
    const double first = bridgeFirst ? timed(bridge) : timed(raw);
    const double second = bridgeFirst ? timed(raw) : timed(bridge);
    bridgeSeconds.push_back(bridgeFirst ? first : second);
    rawSeconds.push_back(bridgeFirst ? second : first);
    // Only the bridge's time goes to the library; the raw time is reported through the counter
    // raw_ms.
    state.SetIterationTime(bridgeSeconds.back());
  }
  g_bridgeMs = 1000.0 * Median(bridgeSeconds);
  g_rawMs = 1000.0 * Median(rawSeconds);
  state.counters["raw_ms"] = g_rawMs;
  state.counters["events"] = static_cast<double>(bridge.physics.CollisionEvents().size() + bridge.physics.TriggerEvents().size());
  // The same bodies and inputs must have given the same simulation, or the comparison is void.
  const b2Vec2& rawFirst = raw.crowd.front()->GetPosition();
  const float3& bridgeFirstPosition = bridge.world.GetComponent<ecs::LocalTransform>(bridge.crowd.front()).position;
  // Exact float equality is intended: equal inputs applied in the same order should give identical
  // results, down to the last bit. Only the first circle is compared, but it moves inside a
  // pressed crowd, where differences elsewhere can reach it through contacts.
  if (rawFirst.x != bridgeFirstPosition.x || rawFirst.y != bridgeFirstPosition.y) {
    state.SkipWithError("the bridge and raw Box2D simulations drifted apart");
  }
}

// Manual time makes the library use the value from SetIterationTime, leaving out both Feed calls
// and the raw step. The fixed count keeps the run at 600 steps, or 10 simulated seconds, instead
// of letting the library choose.
BENCHMARK(BridgeAgainstRaw)->UseManualTime()->Iterations(MEASURED_STEPS)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("FIGURE physics_step_ms %.3f ms\n", g_bridgeMs);
  // The check avoids dividing by zero when the benchmark was filtered out.
  if (g_rawMs > 0.0) std::printf("FIGURE physics_bridge_over_raw_ratio %.3f x\n", g_bridgeMs / g_rawMs);
  return 0;
}
