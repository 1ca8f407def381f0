#include "engine/core/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Random.h"

namespace {

using core::Context;

std::vector<std::string>& Gone() {
  static std::vector<std::string> gone;
  return gone;
}

template <char NAME>
struct Piece {
  ~Piece() { Gone().push_back(std::string(1, NAME)); }
  int value = 0;
};

// Reaches piece 'a' as it goes, as a component leaving its list does.
struct ReachesOnItsWay {
  ~ReachesOnItsWay() { Context::Current().Get<Piece<'a'>>().value = 9; }
};

int resets = 0;
[[maybe_unused]] const bool registered = [] {
  Context::AddReset([] { ++resets; });
  return true;
}();

// Pieces are made on first use, one per context, and go in the reverse of that order, before the
// registered resets run; the context current before comes back.
TEST(ContextTest, APieceIsMadeOnFirstUseAndTheyGoInReverseBeforeTheResets) {
  Context& outer = Context::Current();
  outer.Get<Piece<'x'>>().value = 7;
  Gone().clear();
  const int resetsBefore = resets;
  {
    Context inner;
    EXPECT_EQ(&Context::Current(), &inner);
    EXPECT_EQ(inner.Get<Piece<'x'>>().value, 0) << "a context of its own";
    inner.Get<Piece<'b'>>().value = 1;
    inner.Get<Piece<'a'>>().value = 2;
    EXPECT_EQ(&inner.Get<Piece<'b'>>(), &inner.Get<Piece<'b'>>());
  }
  EXPECT_EQ(Gone(), (std::vector<std::string>{"a", "b", "x"}));
  EXPECT_EQ(resets, resetsBefore + 1);
  EXPECT_EQ(&Context::Current(), &outer);
  EXPECT_EQ(outer.Get<Piece<'x'>>().value, 7);
}

// The static accessors read the current context: a new one draws its random streams afresh.
TEST(ContextTest, AFreshContextHasFreshSharedState) {
  core::Random::Shared().Seed(5);
  const std::uint32_t first = core::Random::Shared().NextUInt();
  {
    const Context fresh;
    EXPECT_EQ(core::Random::Shared().NextUInt(), core::Random(0).NextUInt());
  }
  core::Random::Shared().Seed(5);
  EXPECT_EQ(core::Random::Shared().NextUInt(), first);
}

// A renewed piece is fresh and goes first; a mark drops only what was made from it on, in reverse,
// and a piece reached again by one going after it goes too.
TEST(ContextTest, ARenewedPieceGoesFirstAndAMarkDropsOnlyWhatCameAfterIt) {
  Context context;
  context.Get<Piece<'a'>>();
  context.Get<Piece<'b'>>().value = 3;
  const std::uint64_t mark = context.Mark();
  context.Get<ReachesOnItsWay>();
  context.Get<Piece<'c'>>();
  EXPECT_EQ(context.Renew<Piece<'b'>>().value, 0);
  Gone().clear();
  context.DropMadeSince(mark);
  EXPECT_EQ(Gone(), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(context.Get<Piece<'a'>>().value, 9) << "the piece made before the mark stays";

  Context again;
  again.Get<ReachesOnItsWay>();
  again.Get<Piece<'a'>>();
  Gone().clear();
  again.DropMadeSince(0);
  EXPECT_EQ(Gone(), (std::vector<std::string>{"a", "a"})) << "made again on the way, and gone again";
}

// A worker reaches the pieces of the program's current context, the ones the main thread has and
// the ones it makes itself.
TEST(ContextTest, AWorkerThreadReachesTheCurrentContext) {
  Context context;
  context.Get<Piece<'m'>>().value = 4;
  int seen = 0;
  Piece<'w'>* made = nullptr;
  std::thread worker([&] {
    seen = Context::Current().Get<Piece<'m'>>().value;
    made = &Context::Current().Get<Piece<'w'>>();
  });
  worker.join();
  EXPECT_EQ(seen, 4);
  EXPECT_EQ(made, &context.Get<Piece<'w'>>());
}

}  // namespace
