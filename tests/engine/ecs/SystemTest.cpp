/*
 * Checks when systems are created, started, updated, stopped and destroyed, and in which order a
 * frame runs them. Small recording systems append their hooks to one shared journal, and each test
 * adds some of them to a world, runs updates and compares the journal with the expected sequence.
 * The journal outlives the worlds, so hooks that run during disposal are captured too, and the
 * fixture clears it before each test. Other tests cover fixed stepping, the default world,
 * ordering cycles, failed creation and the observer.
 */
#include "engine/ecs/System.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/ecs/World.h"
#include "tests/engine/ecs/TestComponents.h"

using ecs::Entity;
using ecs::World;

namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes each hook it sees, with its name, into the journal.
template <const char* NAME>
class Recording : public ecs::System {
 public:
  void OnStartRunning() override { Journal().push_back(std::string(NAME) + ".start"); }
  void OnStopRunning() override { Journal().push_back(std::string(NAME) + ".stop"); }
  void OnUpdate() override {
    Journal().push_back(std::string(NAME) + ".update");
    // Keeps the delta as the system sees it, which is the fixed step inside FixedStepGroup and the
    // frame's own delta elsewhere.
    deltas.push_back(DeltaTime());
  }
  void OnDestroy() override { Journal().push_back(std::string(NAME) + ".destroy"); }
  std::vector<float> deltas;
};

// A named array is needed because a string literal cannot be a template argument for a const char
// pointer.
constexpr char NEEDS_HEALTH[] = "health";
class NeedsHealth final : public Recording<NEEDS_HEALTH> {
  // Makes the system run while at least one live entity has Health; templates and disabled
  // entities do not count.
  void OnCreate() override { RequireForUpdate<Health>(); }
};

constexpr char ALWAYS[] = "always";
// Has no requirement and no ordering rule, so it updates in every frame while enabled.
class Always final : public Recording<ALWAYS> {};

constexpr char FIXED_BEFORE[] = "before";
class FixedBefore final : public Recording<FIXED_BEFORE> {
  void OnCreate() override { UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::BeforePhysics); }
};
constexpr char FIXED_AFTER[] = "after";
class FixedAfter final : public Recording<FIXED_AFTER> {
  void OnCreate() override { UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::AfterPhysics); }
};
constexpr char PHYSICS[] = "physics";
class FakePhysics final : public Recording<PHYSICS> {
  void OnCreate() override { UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::Physics); }
};
constexpr char INPUT[] = "input";
class Input final : public Recording<INPUT> {
  void OnCreate() override {
    UpdateInGroup<ecs::InitializationGroup>();
    OrderLast();
  }
};

constexpr char LAST[] = "last";
class Last final : public Recording<LAST> {
  void OnCreate() override { OrderLast(); }
};
constexpr char FIRST[] = "first";
class First final : public Recording<FIRST> {
  void OnCreate() override { OrderFirst(); }
};
// Declared ahead because Late names it as a template argument before its definition.
class Early;
constexpr char LATE[] = "late";
class Late final : public Recording<LATE> {
  void OnCreate() override { UpdateAfter<Early>(); }
};
constexpr char EARLY[] = "early";
class Early final : public Recording<EARLY> {};
constexpr char SWITCHED_OFF[] = "off";
class SwitchedOff final : public Recording<SWITCHED_OFF> {
  // Switched off before its first update, so it gets neither a start nor a stop hook, but is still
  // destroyed with the world.
  void OnCreate() override { SetEnabled(false); }
};

class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
};

}  // namespace

using SystemTest = JournalTest;

TEST_F(SystemTest, RequireForUpdateStartsAndStopsWithLiveNonTemplateEntities) {
  World world("test");
  auto& system = world.AddSystem<NeedsHealth>();
  const Entity prefab = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent<ecs::Prefab>(prefab));
  EXPECT_TRUE(world.AddComponent(prefab, Health{}));
  world.Update(0.1f);
  EXPECT_TRUE(Journal().empty());  // a template does not count
  EXPECT_FALSE(system.IsRunning());

  const Entity e = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(e, Health{}));
  world.Update(0.1f);
  world.Update(0.1f);
  EXPECT_TRUE(world.AddComponent<ecs::Disabled>(e));
  world.Update(0.1f);
  // The first update after disabling writes "stop"; this second one must add nothing, as the
  // system is already stopped.
  world.Update(0.1f);
  EXPECT_TRUE(world.RemoveComponent<ecs::Disabled>(e));
  world.Update(0.1f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"health.start", "health.update", "health.update", "health.stop",
                                                 "health.start", "health.update"}));
}

TEST_F(SystemTest, DisabledSystemsStopAndDisposeRunsStopHooksThenDestroys) {
  {
    World world("test");
    auto& always = world.AddSystem<Always>();
    world.AddSystem<SwitchedOff>();
    world.AddSystem<NeedsHealth>();
    ASSERT_TRUE(world.AddComponent(world.CreateEntity(), Health{}));
    world.Update(0.0f);
    always.SetEnabled(false);
    world.Update(0.0f);
    always.SetEnabled(true);
    world.Update(0.0f);
    Journal().clear();
    world.Dispose();
    EXPECT_EQ(world.EntityCount(), 0u);
  }
  // Stop hooks run in the order the systems were added, then destruction runs in reverse: health,
  // off, always. Comparing after the closing brace also shows that the world's destructor does not
  // repeat the hooks after Dispose.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"always.stop", "health.stop", "health.destroy", "off.destroy",
                                                 "always.destroy"}));
}

TEST_F(SystemTest, FrameRunsGroupsInOrderWithOrderingRules) {
  World world("test");
  // Added out of order on purpose, Late before Early and Last before First, so the expected
  // sequence has to come from groups and rules and not from insertion.
  world.AddSystem<Late>();
  world.AddSystem<Last>();
  world.AddSystem<FixedAfter>();
  world.AddSystem<Early>();
  world.AddSystem<FixedBefore>();
  world.AddSystem<Input>();
  world.AddSystem<FakePhysics>();
  world.AddSystem<First>();
  world.Update(1.0f / 60.0f);
  std::vector<std::string> updates;
  for (const std::string& line : Journal()) {
    // Drops the 7 characters of ".update" to leave the system's name.
    if (line.ends_with(".update")) updates.push_back(line.substr(0, line.size() - 7));
  }
  // Initialization comes first, then the fixed step, which is due once at 1/60 s, then the
  // simulation systems.
  EXPECT_EQ(updates, (std::vector<std::string>{"input", "before", "physics", "after", "first", "early", "late", "last"}));
  EXPECT_EQ(world.GetExistingSystem<Late>().deltas, std::vector<float>{1.0f / 60.0f});
  EXPECT_THROW(world.GetExistingSystem<Always>(), std::out_of_range);
}

TEST_F(SystemTest, FixedStepsFollowTheAccumulatedScaledDelta) {
  struct Case {
    float delta;
    int frames;
    int steps;  // over all frames
  };
  // Time left over from a frame is carried on: one frame of 1/120 s gives no step, two give one,
  // and 1/20 s gives three at once. The 600-frame case would be off by a step if rounding errors
  // built up.
  const Case cases[] = {
      {0.0f, 10, 0}, {1.0f / 120.0f, 1, 0}, {1.0f / 120.0f, 2, 1}, {1.0f / 120.0f, 120, 60},
      {1.0f / 60.0f, 1, 1}, {1.0f / 60.0f, 600, 600}, {1.0f / 20.0f, 1, 3}, {1.0f / 20.0f, 20, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delta " << c.delta << " frames " << c.frames);
    World world("test");
    auto& fixed = world.AddSystem<FixedBefore>();
    auto& frame = world.AddSystem<Always>();
    for (int i = 0; i < c.frames; ++i) world.Update(c.delta);
    EXPECT_EQ(static_cast<int>(fixed.deltas.size()), c.steps);
    // Exact comparison holds because each step is handed the constant itself, whatever the frame
    // delta was.
    for (float d : fixed.deltas) EXPECT_EQ(d, World::FIXED_DELTA);
    ASSERT_EQ(static_cast<int>(frame.deltas.size()), c.frames);  // every frame, even at delta 0
    EXPECT_EQ(frame.deltas.back(), c.delta);
  }
}

TEST_F(SystemTest, DefaultWorldIsRebuiltFromTheRegistry) {
  // The registry is shared by the whole process, so it is emptied before and after; otherwise
  // systems registered elsewhere would join this world, or this one would leak into later tests.
  ecs::SystemRegistry::Instance().Clear();
  ecs::SystemRegistry::Instance().Add<Always>();
  World& first = ecs::DefaultWorld::Get();
  EXPECT_EQ(first.Name(), "Default World");
  first.Update(0.0f);
  // Reset destroys the old world, so the reference named first must not be used after this call.
  World& second = ecs::DefaultWorld::Reset();
  EXPECT_NE(&second.GetExistingSystem<Always>(), nullptr);
  // All four entries come from the first world. The second was never updated, so its system has
  // not started.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"always.start", "always.update", "always.stop", "always.destroy"}));
  ecs::DefaultWorld::Destroy();
  ecs::SystemRegistry::Instance().Clear();
  EXPECT_FALSE(ecs::DefaultWorld::Exists());
}

TEST_F(SystemTest, OrderingCycleIsAnError) {
  World world("test");
  world.AddSystem<Late>();
  struct LoopBack final : ecs::System {
    void OnCreate() override {
      // Asking to be both before and after Late cannot be met. Adding the system succeeds, and the
      // error appears when the update needs an order.
      UpdateBefore<Late>();
      UpdateAfter<Late>();
    }
  };
  world.AddSystem<LoopBack>();
  EXPECT_THROW(world.Update(0.0f), std::logic_error);
}

// A system whose OnCreate throws is not left half made: the world neither finds nor runs it.
TEST_F(SystemTest, SystemThatFailsToBeCreatedIsNotAdded) {
  struct FailsToBeMade final : ecs::System {
    void OnCreate() override { throw std::logic_error("cannot be made here"); }
    void OnUpdate() override { Journal().push_back("half-made.update"); }
  };
  World world("test");
  world.AddSystem<Always>();
  const size_t systems = world.Systems().size();
  EXPECT_THROW(world.AddSystem<FailsToBeMade>(), std::logic_error);
  // This lookup returns null for a system that is not there, while GetExistingSystem throws.
  EXPECT_EQ(world.TryGetExistingSystem<FailsToBeMade>(), nullptr);
  EXPECT_EQ(world.Systems().size(), systems);
  world.Update(0.0f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"always.start", "always.update"}));
}

TEST_F(SystemTest, ObserverTimesEveryUpdateOfTheFrameUntilRemoved) {
  struct Observer final : ecs::SystemObserver {
    void Updated(const ecs::System& system, double seconds) override {
      // typeid on a reference to a polymorphic class gives the actual type, which tells the
      // systems apart without a name method.
      names.push_back(typeid(system) == typeid(Always) ? "always" : typeid(system) == typeid(FakePhysics) ? "physics" : "?");
      EXPECT_GE(seconds, 0.0);
    }
    // The observer is declared before the world and so outlives it, which matters because the
    // world is given a pointer to it.
    std::vector<std::string> names;
  } observer;
  World world("test");
  world.AddSystem<Always>();
  world.AddSystem<FakePhysics>();
  world.SetSystemObserver(&observer);
  world.Update(2.0f / 60.0f);
  // A delta of 2/60 s makes two fixed steps due, so physics is reported twice before the frame's
  // single "always".
  EXPECT_EQ(observer.names, (std::vector<std::string>{"physics", "physics", "always"}));
  world.SetSystemObserver(nullptr);
  world.Update(1.0f / 60.0f);
  EXPECT_EQ(observer.names.size(), 3u);
}
