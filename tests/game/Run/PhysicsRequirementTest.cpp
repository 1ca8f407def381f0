// Every system that reads the physics step (its events or its bodies) refuses a world without
// one when it is created, naming itself, instead of quietly hitting nothing on each update.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

#include "Gameplay/Scripts/Systems/Base/EnemyBasicControlSystem.h"
#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletSystem.h"
#include "Gameplay/Scripts/Systems/Boss/Boss1System.h"
#include "Gameplay/Scripts/Systems/Boss/Boss2System.h"
#include "Gameplay/Scripts/Systems/Boss/Boss3System.h"
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangSystem.h"
#include "Gameplay/Scripts/Systems/Skill/CornRocketSystem.h"
#include "Gameplay/Scripts/Systems/Skill/ForceFieldSystem.h"
#include "Gameplay/Scripts/Systems/Skill/KniveSystem.h"
#include "Gameplay/Scripts/Systems/Skill/LeafKunaiSystem.h"
#include "Gameplay/Scripts/Systems/Skill/TomatoBombSystem.h"
#include "engine/ecs/World.h"

namespace {

// One row of the table: a system's name and a way to add that system to a world.
struct PhysicsReader {
  const char* name;
  // Hides the system type behind a common signature, so that different systems fit in one array.
  std::function<void(ecs::World&)> add;
};

// The name is passed separately from T and must match the one the system gives in its error,
// because the test compares the two.
template <class T>
PhysicsReader Reader(const char* name) {
  return {name, [](ecs::World& world) { world.AddSystem<T>(); }};
}

// Only systems listed here are checked, so a new reader of the physics step needs its own row.
const PhysicsReader READERS[] = {
    Reader<EnemyBasicControlSystem>("EnemyBasicControlSystem"),
    Reader<EnemyStraightBulletSystem>("EnemyStraightBulletSystem"),
    Reader<Boss1System>("Boss1System"),
    Reader<Boss2System>("Boss2System"),
    Reader<Boss3System>("Boss3System"),
    Reader<KniveSystem>("KniveSystem"),
    Reader<TomatoBombSystem>("TomatoBombSystem"),
    Reader<CornRocketSystem>("CornRocketSystem"),
    Reader<BananaBoomerangSystem>("BananaBoomerangSystem"),
    Reader<ForceFieldSystem>("ForceFieldSystem"),
    Reader<LeafKunaiSystem>("LeafKunaiSystem"),
};

TEST(PhysicsRequirementTest, EachReaderOfThePhysicsStepFailsAtCreationInAWorldWithoutIt) {
  for (const PhysicsReader& reader : READERS) {
    SCOPED_TRACE(reader.name);
    // A new world for each reader, so none can find anything added for an earlier one.
    ecs::World world("no physics");
    const size_t systems = world.Systems().size();
    // For KniveSystem the message must start with "KniveSystem needs the physics step" and also
    // contain the quoted name of the world, so the error tells both who failed and where.
    EXPECT_THAT([&] { reader.add(world); },
                testing::ThrowsMessage<std::logic_error>(testing::AllOf(
                    testing::StartsWith(std::string(reader.name) + " needs the physics step"),
                    testing::HasSubstr("world \"no physics\""))));
    // A refused system must not stay in the world's list, where later updates would reach it.
    EXPECT_EQ(world.Systems().size(), systems);
  }
}

}  // namespace
