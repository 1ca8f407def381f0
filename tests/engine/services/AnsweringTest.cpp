// The stand-ins' common rule: answers come from the frame loop, as told, and stop with them.
#include "engine/services/Answering.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

namespace {

using services::Answering;

class Asker final : public services::StandIn {
 public:
  void Ask(const Answering& how, std::vector<std::pair<std::int64_t, bool>>& answers) {
    Answer(how, [&answers](bool ok) { answers.emplace_back(core::Time::FrameCount(), ok); });
  }
};

class AnsweringTest : public ::testing::Test {
 protected:
  // Each case starts at frame 0 with no routine left from the one before.
  void SetUp() override {
    core::Time::Reset();
    core::RoutineRunner::Persistent().StopAll();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.RunFrame();
  }
  core::Application app{core::FrameClock::Fixed};
  std::vector<std::pair<std::int64_t, bool>> answers;
};

TEST_F(AnsweringTest, EachWayOfAnsweringComesLaterAsTold) {
  const struct {
    const char* name;
    Answering how;
    std::vector<std::pair<std::int64_t, bool>> expected;  // (frame, succeeded)
  } cases[] = {
      {"succeed", Answering::Succeed(), {{2, true}}},
      {"fail", Answering::Fail(), {{2, false}}},
      {"twice", Answering::Twice(), {{2, true}, {3, true}}},
      {"never", Answering::Never(), {}},
      {"slow: half a second of real time", Answering::Slow(0.5f), {{31, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    answers.clear();
    Asker asker;
    Frames(1);
    asker.Ask(c.how, answers);
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    Frames(120);
    ASSERT_EQ(answers.size(), c.expected.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
      // Real time is summed in floats: a wait may end a frame late, never early.
      EXPECT_GE(answers[i].first, c.expected[i].first);
      EXPECT_LE(answers[i].first, c.expected[i].first + 1);
      EXPECT_EQ(answers[i].second, c.expected[i].second);
    }
  }
}

TEST_F(AnsweringTest, AStandInThatIsGoneAnswersNoMore) {
  auto asker = std::make_unique<Asker>();
  asker->Ask(Answering::Slow(0.5f), answers);
  asker.reset();
  Frames(60);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
