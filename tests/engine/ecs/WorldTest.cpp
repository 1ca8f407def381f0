/*
 * Checks the entity world through its own calls: handles, component storage, queries, singletons,
 * template copies and the parent tree. Each test builds a fresh World, so no entity passes from
 * one test to another. Helpers in unnamed namespaces build a population or collect what a query
 * walked, and the tests compare that with a list worked out without the query. A mutating call
 * inside EXPECT_TRUE is set-up and check at once, since a refused add would spoil the counts that
 * follow.
 */
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "tests/engine/ecs/TestComponents.h"

using ecs::Entity;
using ecs::World;

// Both entities have the same index and both have Health, so a world that looked only at the index
// would hand the new owner's data to the old handle. Each way of reaching a component is tried
// with the old handle, then the live one is checked for damage.
TEST(WorldTest, StaleHandleFindsNothingAfterItsSlotIsReused) {
  World world("test");
  const Entity old = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(old, Health{5.0f}));
  ASSERT_TRUE(world.DestroyEntity(old));
  const Entity reused = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(reused, Health{9.0f}));

  // This is an ASSERT because the checks below prove something only when the slot really was
  // reused. With a different index the old handle would fail for a simpler reason.
  ASSERT_EQ(reused.index, old.index);
  EXPECT_FALSE(world.Exists(old));
  EXPECT_FALSE(world.HasComponent<Health>(old));
  EXPECT_EQ(world.TryGetComponent<Health>(old), nullptr);
  EXPECT_THROW(world.GetComponent<Health>(old), std::out_of_range);
  EXPECT_FALSE(world.DestroyEntity(old));
  EXPECT_TRUE(world.Exists(reused));

  // The lookup is a second way to the same storage and must refuse stale handles too. The refused
  // Set of 1 leaves 9 in place, and the accepted Set of 2 is then read back through the world.
  ecs::ComponentLookup<Health> health(world);
  EXPECT_FALSE(health.Has(old));
  EXPECT_FALSE(health.Set(old, Health{1.0f}));
  EXPECT_EQ(health[reused].value, 9.0f);
  EXPECT_TRUE(health.Set(reused, Health{2.0f}));
  EXPECT_EQ(world.GetComponent<Health>(reused).value, 2.0f);
  EXPECT_FALSE(world.Exists(Entity::Null()));
}

TEST(WorldTest, ComponentKindsAddOnceAndRemoveCleanly) {
  World world("test");
  const Entity e = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(e, Health{1.0f}));
  EXPECT_FALSE(world.AddComponent(e, Health{2.0f}));  // kept, not overwritten
  EXPECT_EQ(world.GetComponent<Health>(e).value, 1.0f);
  EXPECT_TRUE(world.AddComponent<EnemyMark>(e));
  EXPECT_TRUE(world.AddComponent(e, Label{"boss"}));
  EXPECT_TRUE(world.AddComponent(e, Waypoints{{1.0f, 2.0f, 3.0f}}));
  EXPECT_EQ(world.GetComponent<Waypoints>(e).points.size(), 3u);

  // The second removal finds nothing and says so by returning false. Taking Label away must leave
  // the other kinds on the entity, here the tag.
  EXPECT_TRUE(world.RemoveComponent<Label>(e));
  EXPECT_FALSE(world.RemoveComponent<Label>(e));
  EXPECT_FALSE(world.HasComponent<Label>(e));
  EXPECT_TRUE(world.HasComponent<EnemyMark>(e));
  // SetComponent only replaces a value that is there. Speed was never added to this entity, so the
  // call is refused instead of adding it.
  EXPECT_FALSE(world.SetComponent(e, Speed{1.0f}));
}

// True when Set can be called on a const lookup with a Health value. As a concept it turns a call
// that would not compile into false, so the read-only case can be asserted.
template <class Lookup>
concept Writes = requires(const Lookup& lookup) { lookup.Set(Entity{}, Health{}); };

// A reader names `const T`: the same type, its values read-only.
TEST(WorldTest, AConstComponentIsTheSameTypeReadOnly) {
  World world("test");
  const Entity e = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(e, Health{3.0f}));
  EXPECT_EQ(ecs::ComponentTypeId<const Health>(), ecs::ComponentTypeId<Health>());
  EXPECT_TRUE(world.HasComponent<const Health>(e));
  EXPECT_FALSE(world.HasComponent<const Speed>(e));
  // Comparing addresses, not values, shows that the const form reaches the same stored object and
  // not a copy of it.
  const Health* read = world.TryGetComponent<const Health>(e);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read, world.TryGetComponent<Health>(e));

  const ecs::ComponentLookup<const Health> health(world);
  static_assert(std::is_same_v<decltype(health.Get(e)), const Health&>);
  static_assert(Writes<ecs::ComponentLookup<Health>> && !Writes<ecs::ComponentLookup<const Health>>);
  EXPECT_TRUE(health.Has(e));
  // The lookup was made while the value was 3. Reading 4 through it afterwards shows that it looks
  // into live storage and holds no snapshot.
  world.GetComponent<Health>(e).value = 4.0f;
  EXPECT_EQ(health[e].value, 4.0f);
  EXPECT_EQ(world.Query<const Health>().Count(), 1u);
}

namespace {

// The same mixed sequence of creations, removals and destructions.
std::vector<Entity> BuildAndQuery(World& world) {
  std::vector<Entity> made;
  for (int i = 0; i < 50; ++i) {
    const Entity e = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(e, Health{static_cast<float>(i)}));
    if (i % 3 != 0) {
      EXPECT_TRUE(world.AddComponent(e, Speed{1.0f}));
    }
    made.push_back(e);
  }
  // Destroys eight entities: 0, 7, 14 and so on up to 49. This leaves free slots and shifts
  // positions in the pools, which is what could make two worlds drift apart.
  for (int i = 0; i < 50; i += 7) EXPECT_TRUE(world.DestroyEntity(made[static_cast<size_t>(i)]));
  for (int i = 1; i < 50; i += 5) {
    // Entity 21 went with the sevens: removing from it does nothing, in both worlds alike.
    const Entity e = made[static_cast<size_t>(i)];
    EXPECT_EQ(world.RemoveComponent<Health>(e), world.Exists(e));
  }
  // These ten are created after the destructions so that freed slots can be handed out again. The
  // loop above takes Health from nine living entities, so 50 - 8 - 9 + 10 leaves 43 with Health.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(world.AddComponent(world.CreateEntity(), Health{100.0f + i}));
  return world.Query<Health>().ToEntities();
}

}  // namespace

// The lists are compared unsorted: the order of a walk must follow from the sequence of calls
// alone, not from addresses or anything else that differs between two worlds.
TEST(WorldTest, QueryOrderIsTheSameInTwoIdenticalWorlds) {
  World a("a");
  World b("b");
  const std::vector<Entity> first = BuildAndQuery(a);
  const std::vector<Entity> second = BuildAndQuery(b);
  EXPECT_EQ(first, second);
  std::vector<float> valuesA;
  std::vector<float> valuesB;
  a.Query<Health, Speed>().ForEach([&](Health& h, Speed&) { valuesA.push_back(h.value); });
  b.Query<Health, Speed>().ForEach([&](Health& h, Speed&) { valuesB.push_back(h.value); });
  EXPECT_EQ(valuesA, valuesB);
  // Two empty lists would be equal as well, so this keeps the comparison above from passing on
  // nothing.
  EXPECT_FALSE(valuesA.empty());
}

namespace {

// Entity i has Health i; the even ones Speed 100 + i; every third an EnemyMark; every fifth a
// Counter. Returns the i of each match, after checking the values it was handed.
template <class Q>
std::vector<int> MatchesWithTheirOwnValues(const Q& query) {
  std::vector<int> seen;
  // The pack takes whatever types the query names after Health, so one helper serves every query
  // below. The owner's number is read back from the entity's index, so this works only in a world
  // where index and i agree.
  query.ForEach([&](Entity e, Health& h, auto&... rest) {
    EXPECT_EQ(h.value, static_cast<float>(e.index));
    (
        [&](auto& value) {
          // Only Speed is compared here; the other types pass through unchecked. The reference
          // must be stripped first, because decltype(value) is a reference type and would never
          // equal Speed.
          if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, Speed>) {
            EXPECT_EQ(value.value, 100.0f + static_cast<float>(e.index));
          }
        }(rest),
        ...);
    seen.push_back(static_cast<int>(e.index));
  });
  // The walk follows pool order, which differs with the pool chosen, so the result is sorted to
  // match the ascending list from UpTo30Where.
  std::sort(seen.begin(), seen.end());
  return seen;
}

// The parameter is a plain function pointer, so only lambdas without captures can be passed.
std::vector<int> UpTo30Where(bool (*keep)(int)) {
  std::vector<int> out;
  for (int i = 0; i < 30; ++i) {
    if (keep(i)) out.push_back(i);
  }
  return out;
}

}  // namespace

// The walked pool is the smallest: the first type's, a later one's, a tag's or a With<> type's.
TEST(WorldTest, EachMatchIsHandedItsOwnValuesWhicheverPoolIsWalked) {
  World world("test");
  Entity first;
  for (int i = 0; i < 30; ++i) {
    const Entity e = world.CreateEntity();
    // MatchesWithTheirOwnValues takes i from the index, so a world that numbered its entities
    // otherwise would make every later check meaningless.
    ASSERT_EQ(e.index, static_cast<uint32_t>(i));
    if (i == 0) first = e;
    ASSERT_TRUE(world.AddComponent(e, Health{static_cast<float>(i)}));
    // Each left side is true when the component is not due, which skips its add. For i = 6 Speed
    // and EnemyMark are added, and Counter is skipped because 6 % 5 is 1.
    const bool added = (i % 2 != 0 || world.AddComponent(e, Speed{100.0f + static_cast<float>(i)})) &&
                       (i % 3 != 0 || world.AddComponent<EnemyMark>(e)) &&
                       (i % 5 != 0 || world.AddComponent(e, Counter{}));
    ASSERT_TRUE(added);
  }
  // Positions in the pools no longer follow the indices.
  ASSERT_TRUE(world.RemoveComponent<Speed>(first));
  // Entity 0 gets back the value 100 + 0 that the helper expects, so only its place in the Speed
  // pool has changed.
  ASSERT_TRUE(world.AddComponent(first, Speed{100.0f}));

  // The pools hold 30 Health, 15 Speed, 10 EnemyMark and 6 Counter. The queries below are
  // therefore led in turn by Speed, EnemyMark, Counter, Speed again and Health.
  const auto even = [](int i) { return i % 2 == 0; };
  EXPECT_EQ(MatchesWithTheirOwnValues(world.Query<Health, Speed>()), UpTo30Where(even));
  EXPECT_EQ(MatchesWithTheirOwnValues(world.Query<Health, EnemyMark, Speed>()),
            UpTo30Where([](int i) { return i % 6 == 0; }));
  EXPECT_EQ(MatchesWithTheirOwnValues(world.Query<Health, Speed>().With<Counter>()),
            UpTo30Where([](int i) { return i % 10 == 0; }));
  EXPECT_EQ(MatchesWithTheirOwnValues(world.Query<Health, Speed>().Without<EnemyMark>()),
            UpTo30Where([](int i) { return i % 2 == 0 && i % 3 != 0; }));
  EXPECT_EQ(MatchesWithTheirOwnValues(world.Query<Health>()), UpTo30Where([](int) { return true; }));
}

// A walk that may end early visits the matches in ForEach's order up to the first that ends it.
TEST(WorldTest, AWalkUntilStopsAtTheFirstMatchThatEndsIt) {
  World world("test");
  for (int i = 0; i < 12; ++i) {
    const Entity e = world.CreateEntity();
    ASSERT_TRUE(world.AddComponent(e, Health{static_cast<float>(i)}));
    if (i % 3 == 0) {
      ASSERT_TRUE(world.AddComponent<EnemyMark>(e));
    }
  }
  // Returns whether the walk was ended early together with the values it visited, so each check
  // covers both the result and the extent of the walk.
  auto visitedUntil = [](const auto& query, float stopAt) {
    std::vector<float> seen;
    const bool stopped = query.ForEachUntil([&](Entity, Health& h) {
      seen.push_back(h.value);
      return h.value == stopAt;
    });
    return std::make_pair(stopped, seen);
  };
  const std::vector<float> marked{0, 3, 6, 9};
  // The match that ends the walk is itself visited, so 3 is in the list. In the next check 4
  // carries no mark and is never met, so the walk runs out and returns false.
  EXPECT_EQ(visitedUntil(world.Query<Health>().With<EnemyMark>(), 3.0f), std::make_pair(true, std::vector<float>{0, 3}));
  EXPECT_EQ(visitedUntil(world.Query<Health>().With<EnemyMark>(), 4.0f), std::make_pair(false, marked));
  EXPECT_EQ(visitedUntil(world.Query<Health>(), 0.0f), std::make_pair(true, std::vector<float>{0}));
  std::size_t entities = 0;
  // A query that names no component still walks entities. The counter reaches 5 on the fifth of
  // twelve, and the walk must not touch a sixth.
  EXPECT_TRUE(world.Query<>().ForEachUntil([&](Entity) { return ++entities == 5; }));
  EXPECT_EQ(entities, 5u);
}

TEST(WorldTest, QueriesSkipTemplatesAndDisabledUnlessAsked) {
  World world("test");
  const Entity plain = world.CreateEntity();
  const Entity prefab = world.CreateEntity();
  const Entity disabled = world.CreateEntity();
  const Entity marked = world.CreateEntity();
  for (Entity e : {plain, prefab, disabled, marked}) EXPECT_TRUE(world.AddComponent(e, Health{}));
  EXPECT_TRUE(world.AddComponent<ecs::Prefab>(prefab));
  EXPECT_TRUE(world.AddComponent<ecs::Disabled>(disabled));
  EXPECT_TRUE(world.AddComponent<EnemyMark>(marked));

  // Of the four entities with Health, the template and the disabled one are left out, giving 2.
  // Each Include call lets its own kind back in, giving 3 and then 4.
  EXPECT_EQ(world.Query<Health>().Count(), 2u);
  EXPECT_EQ(world.Query<Health>().IncludePrefabs().Count(), 3u);
  EXPECT_EQ(world.Query<Health>().IncludeDisabled().IncludePrefabs().Count(), 4u);
  // Naming Prefab in With is a request for templates in itself, so no IncludePrefabs is needed to
  // find the one.
  EXPECT_EQ(world.Query<Health>().With<ecs::Prefab>().Count(), 1u);
  EXPECT_EQ(world.Query<Health>().Without<EnemyMark>().ToEntities(), std::vector<Entity>{plain});
  EXPECT_EQ(world.Query<Health>().With<EnemyMark>().SingletonEntity(), marked);
  EXPECT_EQ(world.Query<>().Count(), 2u);
}

// Templates are usually few and first, but a removal moves the walked pool's last entity into
// the hole: a template may stand anywhere in the walk.
TEST(WorldTest, AWalkLeavesOutATemplateWhereverItStandsInTheWalkedPool) {
  constexpr int COUNT = 10;
  // The template is tried at the front, in the middle and at the back of the pool.
  for (const int templateAt : {0, 4, COUNT - 1}) {
    SCOPED_TRACE(templateAt);
    World world("test");
    std::vector<Entity> entities;
    for (int i = 0; i < COUNT; ++i) {
      entities.push_back(world.CreateEntity());
      EXPECT_TRUE(world.AddComponent(entities.back(), Health{static_cast<float>(i)}));
      EXPECT_TRUE(world.AddComponent(entities.back(), Speed{}));
    }
    EXPECT_TRUE(world.AddComponent<ecs::Prefab>(entities[static_cast<size_t>(templateAt)]));
    // Works out the answer by asking about each entity singly, with no walk involved. The list
    // comes out in creation order, which is why the walked one is sorted by index.
    const auto expected = [&] {
      std::vector<Entity> live;
      for (const Entity e : entities) {
        if (world.HasComponent<Health>(e) && !world.HasComponent<ecs::Prefab>(e)) live.push_back(e);
      }
      return live;
    };
    const auto walked = [&] {
      std::vector<Entity> found = world.Query<Health, Speed>().ToEntities();
      std::sort(found.begin(), found.end(), [](Entity a, Entity b) { return a.index < b.index; });
      return found;
    };
    EXPECT_EQ(walked(), expected());
    // Health now has 9 entries against 10 of Speed, so its pool is the one walked. With templateAt
    // 9 the entity that moves is the template itself, which then stands among live ones.
    EXPECT_TRUE(world.RemoveComponent<Health>(entities[1]));  // the last moves to position 1
    EXPECT_EQ(walked(), expected());
  }
}

// None and two are both errors: the first query runs on an empty world, the last after a second
// Counter has been added.
TEST(WorldTest, SingletonThrowsUnlessExactlyOne) {
  World world("test");
  EXPECT_THROW(world.Query<Counter>().SingletonEntity(), std::runtime_error);
  const Entity e = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(e, Counter{3}));
  EXPECT_EQ(world.Query<Counter>().Singleton<Counter>().count, 3);
  EXPECT_TRUE(world.AddComponent(world.CreateEntity(), Counter{4}));
  EXPECT_THROW(world.Query<Counter>().Singleton<Counter>(), std::runtime_error);
}

namespace {

// A template root with two children; the first child targets the second, the root targets
// an entity outside the group.
struct Group {
  Entity root;
  Entity first;
  Entity second;
  Entity outside;
};

Group MakeTemplateGroup(World& world) {
  Group g{world.CreateEntity(), world.CreateEntity(), world.CreateEntity(), world.CreateEntity()};
  for (Entity e : {g.root, g.first, g.second}) {
    EXPECT_TRUE(world.AddComponent<ecs::Prefab>(e));
    EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform{}));
  }
  // The order of these two calls fixes the order of the root's child list. The copy keeps that
  // order, so its children[0] stands for first and children[1] for second.
  EXPECT_TRUE(world.SetParent(g.first, g.root));
  EXPECT_TRUE(world.SetParent(g.second, g.root));
  EXPECT_TRUE(world.AddComponent(g.first, Target{g.second}));
  EXPECT_TRUE(world.AddComponent(g.root, Target{g.outside}));
  EXPECT_TRUE(world.AddComponent(g.root, Label{"holder"}));
  EXPECT_TRUE(world.AddComponent<ecs::Disabled>(g.second));
  return g;
}

}  // namespace

TEST(WorldTest, InstantiateCopiesTheGroupAndRemapsLinksInsideIt) {
  World world("test");
  const Group g = MakeTemplateGroup(world);
  const Entity copy = world.Instantiate(g.root);

  ASSERT_TRUE(world.Exists(copy));
  EXPECT_FALSE(world.HasComponent<ecs::Prefab>(copy));
  EXPECT_EQ(world.GetComponent<Label>(copy).text, "holder");
  // The target lies outside the copied group, so there is no copy to point to and the link must
  // stay as it was.
  EXPECT_EQ(world.GetComponent<Target>(copy).entity, g.outside);

  const auto& children = world.GetComponent<ecs::Child>(copy).children;
  ASSERT_EQ(children.size(), 2u);
  for (Entity c : children) {
    EXPECT_NE(c, g.first);
    EXPECT_NE(c, g.second);
    EXPECT_EQ(world.GetComponent<ecs::Parent>(c).value, copy);
    EXPECT_FALSE(world.HasComponent<ecs::Prefab>(c));
  }
  // Inside the group the link has to follow the copies: the first child's copy targets the
  // second's copy, not the template's own child.
  EXPECT_EQ(world.GetComponent<Target>(children[0]).entity, children[1]);
  EXPECT_TRUE(world.HasComponent<ecs::Disabled>(children[1]));
  // The template is untouched.
  EXPECT_EQ(world.GetComponent<ecs::Child>(g.root).children, (std::vector<Entity>{g.first, g.second}));
  // A handle that names no entity gives back Null, and nothing is copied.
  EXPECT_EQ(world.Instantiate(Entity{999, 1}), Entity::Null());
}

TEST(WorldTest, DestroyingAParentDestroysItsDescendantsAndUnlinksFromItsOwnParent) {
  World world("test");
  const Entity top = world.CreateEntity();
  const Entity middle = world.CreateEntity();
  const Entity leaf = world.CreateEntity();
  const Entity sibling = world.CreateEntity();
  EXPECT_TRUE(world.SetParent(middle, top));
  EXPECT_TRUE(world.SetParent(leaf, middle));
  EXPECT_TRUE(world.SetParent(sibling, top));

  EXPECT_FALSE(world.SetParent(top, leaf));  // would make a loop
  EXPECT_FALSE(world.SetParent(top, top));
  // The copied root keeps its place in the tree: leaf hangs under middle, so its copy joins
  // middle's children after it and is destroyed with them below.
  const Entity copy = world.Instantiate(leaf);
  EXPECT_EQ(world.GetComponent<ecs::Child>(middle).children, (std::vector<Entity>{leaf, copy}));

  EXPECT_TRUE(world.DestroyEntity(middle));
  EXPECT_FALSE(world.Exists(copy));
  EXPECT_FALSE(world.Exists(leaf));
  EXPECT_EQ(world.GetComponent<ecs::Child>(top).children, std::vector<Entity>{sibling});

  // A Null parent detaches the child. It was top's last one, so the emptied Child component goes
  // from top along with the Parent from sibling.
  EXPECT_TRUE(world.SetParent(sibling, Entity::Null()));
  EXPECT_FALSE(world.HasComponent<ecs::Child>(top));
  EXPECT_FALSE(world.HasComponent<ecs::Parent>(sibling));
  // Four entities were created and one copied; middle, leaf and the copy are gone, which leaves
  // top and sibling.
  EXPECT_EQ(world.EntityCount(), 2u);
}
