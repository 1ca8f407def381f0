/*
 * Records the order of work inside a frame, first at normal speed and then with time stopped.
 * Stepper logs its own steps and four routines with different waits, while AddRecordedStep adds
 * app steps to the same log for comparison. Entries carry the scaled delta, so one comparison
 * checks both order and time.
 */
#include <string>

#include "SceneTestSupport.h"
#include "engine/core/RoutineWaits.h"

namespace {

using namespace scenetest;
using core::FrameStep;
using core::Time;

// Writes "<step>:<scaled delta>" for each step and starts a routine of each kind.
class Stepper : public scene::Component {
 public:
  explicit Stepper(Log& log) : _log(&log) {}
  void Start() override {
    Write("Start");
    StartRoutine(Every([] { return core::NextFrame(); }, "routine"));
    StartRoutine(Every([] { return core::EndOfFrame(); }, "endOfFrame"));
    StartRoutine(Every([] { return core::WaitForSeconds(0.04f); }, "scaled"));
    StartRoutine(Every([] { return core::WaitForSecondsRealtime(0.04f); }, "real"));
  }
  void FixedUpdate() override { Write("FixedUpdate"); }
  void Update() override { Write("Update"); }
  void LateUpdate() override { Write("LateUpdate"); }

 private:
  // Asks makeWait for a fresh wait on each round, since a wait that has ended cannot serve again.
  // Both parameters are taken by value and so live in the coroutine's frame, after the temporaries
  // passed in Start are gone.
  template <class MakeWait>
  core::Routine Every(MakeWait makeWait, std::string what) {
    while (true) {
      co_await makeWait();
      Write(what);
    }
  }
  void Write(const std::string& what) { _log->push_back(what + ":" + std::to_string(Time::DeltaTime())); }
  Log* _log;
};

class FrameOrderTest : public SceneTest {
 protected:
  void AddRecordedStep(FrameStep step, std::string name) {
    // The name is captured by value because the step runs long after this call has returned.
    app->AddStep(step, [this, name] { log.push_back(name + ":" + std::to_string(Time::DeltaTime())); });
  }
};

TEST_F(FrameOrderTest, ScenePartsRunInTheirStepsAndAllRunWithDeltaZeroWhenPaused) {
  AddRecordedStep(FrameStep::World, "world");
  AddRecordedStep(FrameStep::LateWork, "tweens");
  AddRecordedStep(FrameStep::Present, "present");
  Frames(1);
  scene::GameObject::Create("Stepper").AddComponent<Stepper>(log);
  Frames(3);
  // Drops Start and the first rounds of the routines; frames 2 to 4 are past and the next one is
  // frame 5.
  log.clear();

  Frames(1);
  const std::string d = std::to_string(1.0f / 60.0f);
  // Frame 5: the 0.04 s waits begun in frame 2 end in their third frame of 1/60 s.
  EXPECT_EQ(log, (Log{"FixedUpdate:" + d, "Update:" + d, "world:" + d, "LateUpdate:" + d, "routine:" + d,
                      "scaled:" + d, "real:" + d, "tweens:" + d, "present:" + d, "endOfFrame:" + d}));

  // At scale zero no time builds up for fixed steps, and the scaled wait begun in frame 5 never
  // ends. The real-time one still does: 0.04 s is 2.4 frames of 1/60 s, so it ends in the third,
  // frame 8, and again in frame 11.
  Time::SetTimeScale(0.0f);
  log.clear();
  Frames(6);
  const std::string zero = std::to_string(0.0f);
  const Log pausedFrame{"Update:" + zero, "world:" + zero,   "LateUpdate:" + zero,
                        "routine:" + zero, "tweens:" + zero, "present:" + zero, "endOfFrame:" + zero};
  Log expected;
  for (int frame = 6; frame <= 11; ++frame) {
    // The last three entries are tweens, present and endOfFrame. Splitting there puts the
    // real-time routine where it resumes, after the plain routine and before the tweens.
    expected.insert(expected.end(), pausedFrame.begin(), pausedFrame.end() - 3);
    // No fixed steps and no scaled waits; real-time waits go on every third frame.
    if (frame == 8 || frame == 11) expected.push_back("real:" + zero);
    expected.insert(expected.end(), pausedFrame.end() - 3, pausedFrame.end());
  }
  EXPECT_EQ(log, expected);
}

}  // namespace
