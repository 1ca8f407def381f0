// The physics event lists keep only pairs whose colliders ask for them. On a run of the shipped
// chapter, every step's lists are set against the whole contact list, as the events were once
// gathered: every touching pair where either side raises events. The hit handlers read triggers
// and the collision pairs with the player (enemies and bosses touching it), and must see those
// exactly as before; the collision list may only have lost pairs nobody reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Tags/Boss1Tag.h"
#include "Gameplay/Scripts/Tags/Boss2Tag.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "tests/game/Run/ShippedWorld.h"

namespace {

using physics::PhysicsEvent;

constexpr float HUGE_HEALTH = 1.0e9f;
constexpr int RUN_FRAMES = 60 * 20;

std::string Describe(const std::vector<PhysicsEvent>& pairs) {
  std::string text;
  for (const PhysicsEvent& p : pairs) {
    text += " (" + std::to_string(p.entityA.index) + "," + std::to_string(p.entityB.index) + ")";
  }
  return text.empty() ? " none" : text;
}

// Checks each step's lists as soon as the step has run, before anything is played back.
class EventCheck final : public ecs::SystemObserver {
 public:
  EventCheck(ecs::World& world, ecs::Entity player) : _world(world), _player(player) {}

  void Updated(const ecs::System& system, double) override {
    const auto* step = dynamic_cast<const physics::PhysicsStepSystem*>(&system);
    if (step == nullptr) return;
    ++steps;
    const physics::PhysicsWorld::TouchingPairs all = step->Simulation().AllTouchingPairs();
    EXPECT_EQ(step->TriggerEvents(), all.triggers) << "step " << steps;

    std::vector<PhysicsEvent> raising;
    std::copy_if(all.solids.begin(), all.solids.end(), std::back_inserter(raising), [this](const PhysicsEvent& p) {
      return Collider(p.entityA).RaisesCollisionEvents() || Collider(p.entityB).RaisesCollisionEvents();
    });
    const std::vector<PhysicsEvent>& kept = step->CollisionEvents();
    EXPECT_TRUE(std::includes(raising.begin(), raising.end(), kept.begin(), kept.end(), Before))
        << "step " << steps << ": kept" << Describe(kept) << " of" << Describe(raising);
    EXPECT_EQ(WithPlayer(kept), WithPlayer(raising)) << "step " << steps;

    playerPairs += WithPlayer(kept).size();
    triggerPairs += all.triggers.size();
    droppedPairs += raising.size() - kept.size();
  }

  int steps = 0;
  size_t playerPairs = 0;
  size_t triggerPairs = 0;
  size_t droppedPairs = 0;

 private:
  static bool Before(const PhysicsEvent& a, const PhysicsEvent& b) {
    return a.entityA.index != b.entityA.index ? a.entityA.index < b.entityA.index : a.entityB.index < b.entityB.index;
  }
  const physics::PhysicsCollider& Collider(ecs::Entity e) const {
    return _world.GetComponent<physics::PhysicsCollider>(e);
  }
  std::vector<PhysicsEvent> WithPlayer(const std::vector<PhysicsEvent>& pairs) const {
    std::vector<PhysicsEvent> out;
    std::copy_if(pairs.begin(), pairs.end(), std::back_inserter(out),
                 [this](const PhysicsEvent& p) { return p.entityA == _player || p.entityB == _player; });
    return out;
  }

  ecs::World& _world;
  ecs::Entity _player;
};

using RecordedRunEventsTest = ShippedWorld;

TEST_F(RecordedRunEventsTest, HitHandlersSeeTheEventsTheWholeContactListGives) {
  ecs::SceneLoader::LoadScene(*world, "Scenes/Chapter0");
  const GameControlProperties& control = world->Query<GameControlProperties>().Singleton<GameControlProperties>();
  const float3 centre = PlayerAspect::Find(*world).Position();
  // Both bosses from the start, so their touches are in the run too.
  const auto spawn = [&](ecs::Entity bossTemplate, float3 offset, auto tag) {
    const ecs::Entity boss = world->Instantiate(bossTemplate);
    world->GetComponent<ecs::LocalTransform>(boss).position = centre + offset;
    ASSERT_TRUE(world->AddComponent(boss, tag));
    world->GetComponent<UnitProperties>(boss).health = HUGE_HEALTH;
  };
  spawn(control.boss1, float3(4.0f, 3.0f, 0.0f), Boss1Tag{});
  spawn(control.boss2, float3(-4.0f, 3.0f, 0.0f), Boss2Tag{});

  EventCheck check(*world, PlayerAspect::Find(*world).Entity);
  world->SetSystemObserver(&check);
  for (int frame = 0; frame < RUN_FRAMES && !HasFailure(); ++frame) {
    PlayerAspect player = PlayerAspect::Find(*world);  // a standing player nothing kills
    player.maxHealth(HUGE_HEALTH);
    player.health(HUGE_HEALTH);
    world->Update(ecs::World::FIXED_DELTA);
  }
  world->SetSystemObserver(nullptr);

  EXPECT_EQ(check.steps, RUN_FRAMES);
  // The run met all three kinds: touches of the player, trigger hits, and crowd pairs left out.
  EXPECT_GT(check.playerPairs, 0u);
  EXPECT_GT(check.triggerPairs, 0u);
  EXPECT_GT(check.droppedPairs, 0u);
}

}  // namespace
