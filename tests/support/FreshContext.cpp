// Every test runs in an engine context of its own, made before its fixture and gone after it,
// so nothing one test leaves in the registries, the random streams or the jobs' settings reaches
// the next, whatever the order.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Context.h"

namespace {

class FreshContext final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { _context.emplace(); }
  void OnTestEnd(const ::testing::TestInfo&) override { _context.reset(); }

 private:
  std::optional<core::Context> _context;
};

[[maybe_unused]] const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshContext);
  return true;
}();

}  // namespace
