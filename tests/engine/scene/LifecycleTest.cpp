/*
 * Follows components from creation to destruction and compares the steps they log with exact
 * lists. Recorder logs its steps, while small components defined here spawn, throw, count routine
 * rounds or listen for app notices. Most tests alternate a change with Frames, which separates
 * what happens inside the call from what waits for a frame.
 */
#include <stdexcept>

#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/RoutineWaits.h"

namespace {

using namespace scenetest;
using scene::GameObject;

class LifecycleTest : public SceneTest {};

TEST_F(LifecycleTest, StepsFollowAComponentThroughItsLife) {
  Frames(1);
  GameObject& object = GameObject::Create("A");
  Recorder& a = object.AddComponent<Recorder>(log, "a");
  // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the next one.
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));

  // Since gives what was logged after this mark, so earlier steps need not be repeated in the
  // expected lists.
  std::size_t mark = log.size();
  Frames(1);
  EXPECT_EQ(Since(mark), (Log{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

  mark = log.size();
  object.SetActive(false);
  Frames(1);
  object.SetActive(true);
  Frames(1);
  a.SetEnabled(false);
  Frames(1);
  a.SetEnabled(true);
  // The frames spent inactive or disabled add nothing, and Start does not come again when the
  // component is switched back on.
  EXPECT_EQ(Since(mark), (Log{"a.OnDisable", "a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate",
                              "a.OnDisable", "a.OnEnable"}));

  mark = log.size();
  scene::Destroy(object);
  // Destroying is put off until a frame runs. The object then goes through its end steps without
  // another Update.
  EXPECT_TRUE(Since(mark).empty());
  Frames(1);
  EXPECT_EQ(Since(mark), (Log{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, CreationWaitsForTheObjectAndStartForTheComponent) {
  Frames(1);
  GameObject& parent = GameObject::Create("Parent");
  parent.SetActive(false);
  GameObject& child = parent.CreateChild("Child");
  child.AddComponent<Recorder>(log, "child");
  Recorder& off = child.AddComponent<Recorder>(log, "off");
  off.SetEnabled(false);
  Frames(1);
  // An inactive parent holds back even Awake, for a component that is itself enabled as well.
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child.ActiveInHierarchy());

  parent.SetActive(true);
  // Activating the parent creates both components within the call. The disabled one gets Awake but
  // neither OnEnable nor, in the next frame, Start.
  EXPECT_EQ(log, (Log{"child.Awake", "child.OnEnable", "off.Awake"}));
  Frames(1);
  std::size_t mark = log.size();
  off.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Since(mark), (Log{"off.OnEnable", "off.Start", "child.FixedUpdate", "off.FixedUpdate",
                              "child.Update", "off.Update", "child.LateUpdate", "off.LateUpdate"}));
}

// Recorder destroys itself, or its whole object, in the named step. Destroyed in Awake or
// OnEnable, it gets neither the rest of its creation nor OnDisable and OnDestroy; from Start on it
// gets both end steps.
TEST_F(LifecycleTest, AComponentDestroyedDuringItsCreationGetsNoLaterStep) {
  const struct {
    const char* destroyIn;
    bool destroyObject;
    Log expected;
  } cases[] = {
      {"Awake", false, {"x.Awake"}},
      {"Awake", true, {"x.Awake"}},
      {"OnEnable", false, {"x.Awake", "x.OnEnable"}},
      // Past its creation a destroyed component gets its end steps.
      {"Start", false, {"x.Awake", "x.OnEnable", "x.Start", "x.OnDisable", "x.OnDestroy"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.destroyIn) + (c.destroyObject ? " (object)" : ""));
    log.clear();
    GameObject& object = GameObject::Create("X");
    object.AddComponent<Recorder>(log, "x", c.destroyIn, c.destroyObject);
    Frames(3);
    EXPECT_EQ(log, c.expected);
  }
}

class Spawner : public scene::Component {
 public:
  explicit Spawner(Log& log) : _log(&log) {}
  void Update() override {
    // Spawns once, so the second frame's log holds the steps of a single new component.
    if (_spawned) return;
    _spawned = true;
    scene::GameObject::Create("Spawned").AddComponent<Recorder>(*_log, "new");
  }

 private:
  Log* _log;
  bool _spawned = false;
};

class Thrower : public scene::Component {
 public:
  void Update() override { throw std::runtime_error("update went wrong"); }
};

TEST_F(LifecycleTest, ComponentsMadeDuringUpdateStartNextFrameAndAFailingUpdateStopsNoOther) {
  core::LogCapture capture;
  // Created before the Spawner, so its exception comes first in the frame, and the spawned
  // component shows that the remaining updates still ran.
  GameObject::Create("Thrower").AddComponent<Thrower>();
  GameObject::Create("Spawner").AddComponent<Spawner>(log);
  Frames(1);
  // A component made during Update is created at once but gets no LateUpdate in that frame; its
  // Start opens the next.
  EXPECT_EQ(log, (Log{"new.Awake", "new.OnEnable"}));
  EXPECT_TRUE(capture.Contains("update went wrong"));
  Frames(1);
  EXPECT_EQ(log, (Log{"new.Awake", "new.OnEnable", "new.Start", "new.FixedUpdate", "new.Update", "new.LateUpdate"}));
}

}  // namespace

namespace {

using namespace scenetest;
using scene::GameObject;

// Waits before counting, so the frame that starts the routine adds nothing. The counter is held by
// reference and must outlive the routine.
core::Routine Tick(int& ticks) {
  while (true) {
    co_await core::NextFrame();
    ++ticks;
  }
}

// Two counting routines; the counters live outside so they can be read after it is gone.
class Ticker : public scene::Component {
 public:
  explicit Ticker(int (&ticks)[2]) : _ticks(&ticks) {}
  void Start() override {
    first = StartRoutine(Tick((*_ticks)[0]));
    StartRoutine(Tick((*_ticks)[1]));
  }
  void Update() override {
    // Update comes before routines resume, so this tests a destruction between the two within one
    // frame.
    if (destroyInUpdate) scene::Destroy(*this);
  }
  core::RoutineId first;
  bool destroyInUpdate = false;

 private:
  int (*_ticks)[2];
};

TEST_F(LifecycleTest, RoutinesStopWithTheirComponentOrObjectButNotWhenItIsDisabled) {
  int a[2] = {}, b[2] = {}, c[2] = {};
  Frames(1);
  GameObject& objectA = GameObject::Create("A");
  Ticker& stopped = objectA.AddComponent<Ticker>(a);
  Ticker& disabled = GameObject::Create("B").AddComponent<Ticker>(b);
  Ticker& destroyed = GameObject::Create("C").AddComponent<Ticker>(c);
  // The first frame runs Start and the second resumes the routines, which leaves every counter at
  // 1.
  Frames(2);
  ASSERT_EQ(a[1], 1);

  stopped.StopRoutine(stopped.first);
  disabled.SetEnabled(false);
  destroyed.destroyInUpdate = true;
  Frames(1);
  // Stopping by id ends that routine alone: its neighbour goes on to 2. Disabling the component
  // stops nothing, so b counts on as well.
  EXPECT_EQ(a[0], 1);
  EXPECT_EQ(a[1], 2);
  EXPECT_EQ(b[0], 2);
  // Destroyed in Update: its routines did not resume later in that frame.
  EXPECT_EQ(c[0], 1);

  objectA.SetActive(false);
  objectA.SetActive(true);
  Frames(2);
  // Deactivating the object ended this routine for good, and activating it again does not bring it
  // back. The disabled component's routine ran both frames, from 2 to 4.
  EXPECT_EQ(a[1], 2);
  EXPECT_EQ(b[1], 4);
  EXPECT_EQ(c[1], 1);
  objectA.SetActive(false);
  // On an inactive object no routine is started, and the returned id is invalid.
  EXPECT_FALSE(stopped.StartRoutine(Tick(a[0])).Valid());
}

class AppListener : public scene::Component {
 public:
  explicit AppListener(Log& log) : _log(&log) {}
  void OnApplicationPause(bool paused) override { _log->push_back(paused ? "paused" : "resumed"); }
  void OnApplicationQuit() override { _log->push_back("quit"); }

 private:
  Log* _log;
};

TEST_F(LifecycleTest, PauseAndQuitNoticesReachRunningComponents) {
  GameObject::Create("Listener").AddComponent<AppListener>(log);
  GameObject& off = GameObject::Create("Off");
  off.AddComponent<AppListener>(log);
  Frames(1);
  // This listener has already run a frame, yet once inactive it receives none of the three
  // notices.
  off.SetActive(false);
  core::Platform::PauseChanged().Invoke(true);
  core::Platform::PauseChanged().Invoke(false);
  app->Run(1);
  EXPECT_EQ(log, (Log{"paused", "resumed", "quit"}));
}

// A component added while a context of a test's own was current goes with its object later
// without touching the components this context runs.
TEST_F(LifecycleTest, AComponentAddedUnderAnotherContextLeavesThisOnesComponentsAlone) {
  GameObject::Create("Running").AddComponent<Recorder>(log, "running");
  GameObject& object = GameObject::Create("Holder");
  {
    // Current until the end of this block, so the component is added under it while the object was
    // made under the test's own context. The object is destroyed after this context is gone.
    const core::Context other;
    object.AddComponent<Recorder>(log, "other");
  }
  scene::Destroy(object);
  Frames(1);
  const std::size_t mark = log.size();
  Frames(1);
  // The remaining component still runs each step exactly once.
  EXPECT_EQ(Since(mark), (Log{"running.FixedUpdate", "running.Update", "running.LateUpdate"}));
}

}  // namespace
