/*
 * Exercises a list of fixed capacity at its edges: adding when full, indexing beyond the size,
 * both ways of removing, searching after a clear, and copying. Refusals come in two forms, a false
 * result from TryAdd and an exception from the other calls. The removal table runs each case on a
 * fresh list, then compares it with a list built directly from the expected items, by value and by
 * raw bytes.
 */
#include "engine/collections/FixedList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

using collections::FixedList;

// Lists of plain values must stay copyable as raw bytes; an item type that owns memory, such as a
// vector, takes that property away.
static_assert(std::is_trivially_copyable_v<FixedList<int, 8>>);
static_assert(std::is_trivially_copyable_v<FixedList<float, 3>>);
static_assert(!std::is_trivially_copyable_v<FixedList<std::vector<int>, 2>>);

namespace {

std::vector<int> Items(const FixedList<int, 5>& list) { return {list.begin(), list.end()}; }

// A list followed by a field it must never reach.
struct Guarded {
  // Declared before guard, so guard lies at the higher address, where a write running past the
  // list's storage would land.
  FixedList<int, 3> list;
  int guard = 0x5a5a5a5a;
};

}  // namespace

TEST(FixedListTest, RefusesWhenFullAndNeverWritesPastCapacity) {
  Guarded g;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(g.list.TryAdd(i + 1));
  EXPECT_TRUE(g.list.IsFull());
  EXPECT_FALSE(g.list.TryAdd(99));
  EXPECT_THROW(g.list.Add(99), std::length_error);
  EXPECT_EQ(g.list.Size(), 3);
  EXPECT_EQ(g.guard, 0x5a5a5a5a);

  // Alone on the heap, a write past the last slot would be a heap overflow under ASan.
  auto heap = std::make_unique<FixedList<int, 2>>();
  heap->Add(1);
  heap->Add(2);
  EXPECT_FALSE(heap->TryAdd(3));
  EXPECT_EQ((std::vector<int>{heap->begin(), heap->end()}), (std::vector<int>{1, 2}));

  // Three items for two slots: construction from a braced list throws as well, rather than
  // dropping the extra item.
  EXPECT_THROW((FixedList<int, 2>{1, 2, 3}), std::length_error);
}

TEST(FixedListTest, IndexOutsideSizeThrows) {
  FixedList<int, 4> list{7};
  EXPECT_EQ(list[0], 7);
  EXPECT_THROW(list[1], std::out_of_range);  // inside capacity but past size
  EXPECT_THROW(list[-1], std::out_of_range);
  EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
  EXPECT_THROW(list.RemoveAtSwapBack(4), std::out_of_range);
  FixedList<int, 4> empty;
  EXPECT_THROW(empty.RemoveAt(0), std::out_of_range);
}

TEST(FixedListTest, Removal) {
  enum class Kind { KeepOrder, SwapBack };
  struct Case {
    std::vector<int> start;
    Kind kind;
    int index;
    std::vector<int> expected;
  };
  // Keeping order closes the gap, so {1, 2, 3, 4} without index 1 is {1, 3, 4}. Swapping back
  // moves the last item into the gap: index 2 of {1, 2, 3, 4, 5} gives {1, 2, 5, 4}. When the last
  // item itself is removed, both ways agree.
  const std::vector<Case> cases = {
      {{1, 2, 3, 4}, Kind::KeepOrder, 0, {2, 3, 4}},
      {{1, 2, 3, 4}, Kind::KeepOrder, 1, {1, 3, 4}},
      {{1, 2, 3, 4}, Kind::KeepOrder, 3, {1, 2, 3}},
      {{1, 2, 3, 4, 5}, Kind::KeepOrder, 4, {1, 2, 3, 4}},
      {{9}, Kind::KeepOrder, 0, {}},
      {{1, 2, 3, 4}, Kind::SwapBack, 0, {4, 2, 3}},
      {{1, 2, 3, 4}, Kind::SwapBack, 1, {1, 4, 3}},
      {{1, 2, 3, 4}, Kind::SwapBack, 3, {1, 2, 3}},
      {{1, 2, 3, 4, 5}, Kind::SwapBack, 2, {1, 2, 5, 4}},
      {{9}, Kind::SwapBack, 0, {}},
  };
  for (const Case& c : cases) {
    FixedList<int, 5> list;
    for (int v : c.start) list.Add(v);
    if (c.kind == Kind::KeepOrder) {
      list.RemoveAt(c.index);
    } else {
      list.RemoveAtSwapBack(c.index);
    }
    SCOPED_TRACE(testing::Message() << "index " << c.index << " of " << c.start.size()
                                    << (c.kind == Kind::KeepOrder ? " keep order" : " swap back"));
    EXPECT_EQ(Items(list), c.expected);

    // The freed slot is cleared: the same items built directly compare equal byte for byte.
    FixedList<int, 5> direct;
    for (int v : c.expected) direct.Add(v);
    EXPECT_EQ(list, direct);
    EXPECT_EQ(std::memcmp(&list, &direct, sizeof list), 0);
  }
}

TEST(FixedListTest, SearchAndClear) {
  FixedList<int, 5> list{4, 8, 4};
  EXPECT_EQ(list.IndexOf(4), 0);
  EXPECT_EQ(list.IndexOf(8), 1);
  EXPECT_EQ(list.IndexOf(5), -1);
  EXPECT_TRUE(list.Contains(8));
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_FALSE(list.Contains(4));  // cleared items are not found past the size
  EXPECT_EQ(list.IndexOf(0), -1);  // nor are the zeroed free slots
  EXPECT_TRUE(list.TryAdd(1));
  EXPECT_EQ(Items(list), std::vector<int>{1});
}

TEST(FixedListTest, CopiesAreIndependentValues) {
  FixedList<int, 4> a{1, 2};
  FixedList<int, 4> b = a;
  // Both changes go to b after the copy; a keeping {1, 2} shows that they share no storage.
  b[0] = 5;
  b.Add(3);
  EXPECT_EQ(a, (FixedList<int, 4>{1, 2}));
  EXPECT_EQ(b, (FixedList<int, 4>{5, 2, 3}));
  EXPECT_FALSE(a == b);
}
