// Every test runs in an engine context of its own, made before its fixture and gone after it,
// so nothing one test leaves in the registries, the scene layer, the clock, the stores or the
// services reaches the next, whatever the order.
#include "support/FreshContext.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Context.h"

namespace {

std::vector<std::function<void()>>& Starts() {
  static std::vector<std::function<void()>> starts;
  return starts;
}

class FreshContext final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    _context.emplace();
    StartAsATestContext();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { _context.reset(); }

 private:
  std::optional<core::Context> _context;
};

[[maybe_unused]] const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshContext);
  return true;
}();

}  // namespace

void StartEachContextWith(std::function<void()> start) { Starts().push_back(std::move(start)); }

void StartAsATestContext() {
  for (const auto& start : Starts()) start();
}
