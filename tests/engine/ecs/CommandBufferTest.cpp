/*
 * Checks that structural changes recorded in a command buffer stay pending until World::Update
 * plays them back. The tests record through buffers taken from the begin and end simulation
 * systems, run one update, then read the world to see what playback did. They cover placeholder
 * entities, commands whose target is gone, playback order, counter additions and recording from
 * parallel jobs. Handles returned by a buffer are placeholders, so after playback the real
 * entities have to be found through queries or component values.
 */
#include "engine/ecs/CommandBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/JobThreads.h"
#include "engine/ecs/ParallelForEach.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "tests/engine/ecs/TestComponents.h"

using ecs::CommandBuffer;
using ecs::Entity;
using ecs::World;

namespace {

// Makes a new buffer on each call, owned by the system that plays it back during the next
// world.Update. The system must already exist in the world, which these tests get from the World
// constructor alone.
CommandBuffer EndBuffer(World& world) {
  return world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>().CreateCommandBuffer();
}
CommandBuffer BeginBuffer(World& world) {
  return world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().CreateCommandBuffer();
}

}  // namespace

TEST(CommandBufferTest, DeferredEntitiesWorkAsTargetsParentsAndInsideValues) {
  World world("test");
  const Entity prefab = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent<ecs::Prefab>(prefab));
  EXPECT_TRUE(world.AddComponent(prefab, Health{7.0f}));

  CommandBuffer ecb = EndBuffer(world);
  // Both handles stand for entities that do not exist yet. Playback has to swap in the real ones
  // wherever they appear: as command target, as parent, and inside a stored value such as
  // Target{blade}.
  const Entity holder = ecb.CreateEntity();
  const Entity blade = ecb.Instantiate(prefab);
  ecb.AddComponent(holder, Target{blade});
  ecb.SetComponent(blade, Health{3.0f});
  ecb.AddComponent(blade, Target{holder});
  ecb.SetParent(blade, holder);
  EXPECT_EQ(world.EntityCount(), 1u);  // nothing happens before playback

  world.Update(0.0f);

  // The prefab has Health too, but queries skip templates, so the single match is the instantiated
  // copy.
  ASSERT_EQ(world.Query<Health>().Count(), 1u);
  const Entity realBlade = world.Query<Health>().SingletonEntity();
  // The placeholder for the holder is of no use here; the real entity is read from the blade's
  // Target, which works if playback rewrote the entity inside the component value.
  const Entity realHolder = world.GetComponent<Target>(realBlade).entity;
  EXPECT_TRUE(world.Exists(realHolder));
  EXPECT_EQ(world.GetComponent<Target>(realHolder).entity, realBlade);
  EXPECT_EQ(world.GetComponent<Health>(realBlade).value, 3.0f);
  EXPECT_EQ(world.GetComponent<ecs::Parent>(realBlade).value, realHolder);
  EXPECT_EQ(world.GetComponent<ecs::Child>(realHolder).children, std::vector<Entity>{realBlade});
  EXPECT_EQ(world.IgnoredCommandCount(), 0u);
}

TEST(CommandBufferTest, CommandsOnMissingTargetsDoNothingAndAreCounted) {
  struct Case {
    const char* name;
    std::function<void(CommandBuffer&, Entity live, Entity gone)> record;
  };
  // Each entry leads to exactly one ignored command. In "second destroy" the first command
  // succeeds and the second finds its target gone; in "add twice" the entity already has Health,
  // so the 9 must not replace the stored 1.
  const Case cases[] = {
      {"set on destroyed", [](CommandBuffer& b, Entity, Entity gone) { b.SetComponent(gone, Health{1.0f}); }},
      {"add on destroyed", [](CommandBuffer& b, Entity, Entity gone) { b.AddComponent(gone, Speed{}); }},
      {"destroy destroyed", [](CommandBuffer& b, Entity, Entity gone) { b.DestroyEntity(gone); }},
      {"second destroy",
       [](CommandBuffer& b, Entity live, Entity) {
         b.DestroyEntity(live);
         b.DestroyEntity(live);
       }},
      {"add twice", [](CommandBuffer& b, Entity live, Entity) { b.AddComponent(live, Health{9.0f}); }},
      {"remove missing", [](CommandBuffer& b, Entity live, Entity) { b.RemoveComponent<Speed>(live); }},
      {"counter on destroyed",
       [](CommandBuffer& b, Entity, Entity gone) { b.AddToCounter(gone, &Counter::count, 1); }},
      {"parent to destroyed", [](CommandBuffer& b, Entity live, Entity gone) { b.SetParent(live, gone); }},
      {"instantiate destroyed", [](CommandBuffer& b, Entity, Entity gone) { b.Instantiate(gone); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world("test");
    const Entity live = world.CreateEntity();
    ASSERT_TRUE(world.AddComponent(live, Health{1.0f}));
    const Entity gone = world.CreateEntity();
    ASSERT_TRUE(world.DestroyEntity(gone));
    // The stale handle now shares its index with a live entity, so a command that compared the
    // index without the version would hit the wrong one.
    world.CreateEntity();  // reuses gone's slot with a new version

    CommandBuffer ecb = EndBuffer(world);
    c.record(ecb, live, gone);
    const uint32_t before = world.EntityCount();
    world.Update(0.0f);
    EXPECT_EQ(world.IgnoredCommandCount(), 1u);
    if (world.Exists(live)) {
      EXPECT_EQ(world.GetComponent<Health>(live).value, 1.0f);
    }
    // Two entities exist before playback. "second destroy" leaves one and the other cases leave
    // two, hence an upper bound; an ignored Instantiate must not add a third.
    EXPECT_LE(world.EntityCount(), before);
  }
}

TEST(CommandBufferTest, BeginBufferLandsNextFrameEndBufferThisFrame) {
  World world("test");
  BeginBuffer(world).CreateEntity();
  EndBuffer(world).CreateEntity();
  world.Update(1.0f / 60.0f);
  EXPECT_EQ(world.EntityCount(), 2u);

  // Recorded in frame order: buffers play back in the order they were created.
  const Entity e = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(e, Health{0.0f}));
  CommandBuffer first = BeginBuffer(world);
  CommandBuffer second = BeginBuffer(world);
  // Recorded in the opposite order to creation on purpose: first plays 1, then second plays 2, so
  // 2 remains.
  second.SetComponent(e, Health{2.0f});
  first.SetComponent(e, Health{1.0f});
  world.Update(0.0f);
  EXPECT_EQ(world.GetComponent<Health>(e).value, 2.0f);
}

TEST(CommandBufferTest, CounterAddsApplyOnceEachOnTheStoredValue) {
  World world("test");
  const Entity control = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(control, Counter{10}));
  CommandBuffer ecb = EndBuffer(world);
  for (int i = 0; i < 5; ++i) ecb.AddToCounter(control, &Counter::count, 1);
  ecb.AddToCounter(control, &Counter::count, -1);
  world.GetComponent<Counter>(control).count = 100;  // a direct change in between is kept
  world.Update(0.0f);
  // Additions are applied to the value found at playback: 100 + 5 - 1 = 104. Had the buffer stored
  // totals at recording time, the direct write of 100 would be lost.
  EXPECT_EQ(world.GetComponent<Counter>(control).count, 104);
}

namespace {

// Enemies that each record a few commands from a parallel job; returns what playback made.
std::vector<std::string> RunParallelFrame(int threads) {
  ecs::JobThreads::SetCount(threads);
  World world("test");
  const Entity control = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(control, Counter{0}));
  const Entity orb = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent<ecs::Prefab>(orb));
  EXPECT_TRUE(world.AddComponent(orb, Label{"orb"}));
  for (int i = 0; i < 2000; ++i) {
    const Entity e = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(e, Health{static_cast<float>(i % 3)}));
    // Speed holds the loop index, so the job can choose entities by number whatever thread handles
    // them.
    EXPECT_TRUE(world.AddComponent(e, Speed{static_cast<float>(i)}));
  }

  CommandBuffer ecb = EndBuffer(world);
  // Threads may record in any order, so each command carries the sort key of its entity and
  // playback follows the keys. The copy returned by Instantiate is a placeholder that later
  // commands under the same key can use.
  ecs::ParallelForEach(world.Query<Health, Speed>(),
                       [writer = ecb.AsParallelWriter(), control, orb](Entity e, int sortKey, Health& h, Speed& s) {
                         h.value += 10.0f;  // own component, written directly
                         if (static_cast<int>(s.value) % 3 == 0) {
                           const Entity copy = writer.Instantiate(sortKey, orb);
                           writer.SetComponent(sortKey, copy, Label{std::to_string(sortKey)});
                           writer.AddComponent(sortKey, copy, Target{e});
                           writer.AddToCounter(sortKey, control, &Counter::count, 1);
                         }
                         // Multiples of 15 both spawn a copy and are destroyed, so that copy's
                         // Target refers to an entity that is gone and its result line ends in
                         // "/0".
                         if (static_cast<int>(s.value) % 5 == 0) writer.DestroyEntity(sortKey, e);
                       });
  world.Update(0.0f);
  // The thread count is set through a static call and outlives this world, so it is set back
  // before returning.
  ecs::JobThreads::SetCount(0);

  std::vector<std::string> result;
  world.Query<Label, Target>().ForEach([&](Entity e, Label& label, Target& target) {
    // Entity indices are part of the text, so two runs compare equal only if playback also handed
    // out the same slots in the same query order.
    result.push_back(std::to_string(e.index) + ":" + label.text + "->" + std::to_string(target.entity.index) + "/" +
                     std::to_string(world.Exists(target.entity)));
  });
  result.push_back("count " + std::to_string(world.GetComponent<Counter>(control).count));
  // Expected total: 2000 enemies, the control entity and the orb template, plus 667 copies, minus
  // the 400 multiples of 5, which is 2268.
  result.push_back("live " + std::to_string(world.EntityCount()));
  return result;
}

}  // namespace

TEST(CommandBufferTest, ParallelWriterPlaybackIsTheSameForOneAndEightThreads) {
  const std::vector<std::string> one = RunParallelFrame(1);
  const std::vector<std::string> eight = RunParallelFrame(8);
  EXPECT_EQ(one, eight);
  // The count line is second from last, before the "live" line. Multiples of 3 from 0 to 1999
  // number 667.
  EXPECT_EQ(one[one.size() - 2], "count 667");
}

TEST(CommandBufferTest, UnplayedBuffersAreReleasedWithTheWorld) {
  World world("test");
  CommandBuffer ecb = EndBuffer(world);
  // A string of 100 characters lives on the heap, so the recorded value must be destroyed properly
  // even though its command is never played.
  ecb.AddComponent(ecb.CreateEntity(), Label{std::string(100, 'x')});
  world.Dispose();  // the sanitizer build checks nothing leaks
  EXPECT_TRUE(world.IsDisposed());
}
