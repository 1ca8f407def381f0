#include "engine/core/Context.h"

#include <gtest/gtest.h>

#include <string>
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

}  // namespace
