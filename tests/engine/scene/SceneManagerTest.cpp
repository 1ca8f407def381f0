/*
 * Checks how scenes replace each other and what outlives the switch. The fixture registers Home at
 * index 0, which the first frame loads, and Gameplay at index 1. Recorders and the SceneLoaded
 * subscription write to one shared log, so the tests can compare the exact order of component
 * steps and announcements. Registration has to come before the first call to Frames, since that is
 * when the first scene is built.
 */
#include "engine/scene/SceneManager.h"

#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWaits.h"

namespace {

using namespace scenetest;
using scene::GameObject;
using scene::Ref;
using scene::SceneManager;

class SceneManagerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SceneManager::Register(0, "Home", [this](scene::Scene& s) {
      s.CreateObject("HomeThing").AddComponent<Recorder>(log, "home");
    });
    SceneManager::Register(1, "Gameplay", [this](scene::Scene& s) {
      s.CreateObject("Player").AddComponent<Recorder>(log, "player");
    });
    SceneManager::SceneLoaded().Subscribe([this](const std::string& name) { log.push_back("loaded " + name); });
  }
};

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Home");
  auto load = SceneManager::LoadSceneAsync("Gameplay");
  ASSERT_TRUE(load);
  // Set before any frame runs, so the load cannot finish first. Five frames then bring progress to
  // 0.9 and no further, with Home still active.
  load->allowSceneActivation = false;
  Frames(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Home");
  EXPECT_EQ(GameObject::Find("Player"), nullptr);

  // Marks the end of the log so that only the frame of the switch is compared. In that frame Home
  // still gets its full update, then its teardown, and only then does Player wake. Player's Start
  // waits for the next frame.
  const std::size_t mark = log.size();
  load->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_FLOAT_EQ(load->progress, 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Gameplay");
  EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
  // The held scene's objects were built but did not run; the old ones ran until the switch.
  EXPECT_EQ(Since(mark), (Log{"home.FixedUpdate", "home.Update", "home.LateUpdate", "home.OnDisable",
                              "home.OnDestroy", "player.Awake", "player.OnEnable", "loaded Gameplay"}));
  Frames(1);
  EXPECT_EQ(log.back(), "player.LateUpdate");
}

// Adds one for each frame in which it is resumed and never ends by itself, so a count that stands
// still means that its runner was stopped.
core::Routine CountFrames(int& frames) {
  while (true) {
    co_await core::NextFrame();
    ++frames;
  }
}

class Counter : public scene::Component {
 public:
  // Keeps the address of the caller's counter, which must outlive every frame in which the routine
  // runs.
  explicit Counter(int& frames) : _frames(&frames) {}
  void Start() override { StartRoutine(CountFrames(*_frames)); }

 private:
  int* _frames;
};

TEST_F(SceneManagerTest, KeptObjectsAndThePersistentRunnerSurviveALoad) {
  int kept = 0, local = 0, persistent = 0;
  Frames(1);
  GameObject& keeper = GameObject::Create("Keeper");
  keeper.AddComponent<Counter>(kept);
  scene::DontDestroyOnLoad(keeper);
  Ref<GameObject> localObject(GameObject::Create("Local"));
  localObject->AddComponent<Counter>(local);
  core::RoutineRunner::Persistent().Start(CountFrames(persistent));
  Frames(3);

  SceneManager::LoadScene(1);
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Gameplay");
  EXPECT_FALSE(localObject);
  ASSERT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(keeper.GetScene(), &SceneManager::PersistentScene());
  // Both Counters started in the same frame, so they are equal at the load and one value serves as
  // the base for both checks.
  const int localAtLoad = local;
  Frames(5);
  EXPECT_EQ(local, localAtLoad);
  EXPECT_EQ(kept, localAtLoad + 5);
  // This routine was started directly on the runner: 3 frames before the load, 1 for the load and
  // 5 after it make 9.
  EXPECT_EQ(persistent, 4 + 5);
}

TEST_F(SceneManagerTest, HooksRunOnceBeforeTheFirstSceneWhoseLoadIsAnnounced) {
  scene::SceneLoop::RegisterBeforeFirstScene([this] {
    log.push_back("hook");
    GameObject& service = GameObject::Create("Service");
    scene::DontDestroyOnLoad(service);
    service.AddComponent<Recorder>(log, "service");
  });
  Frames(1);
  // The hook's object wakes before any scene object exists. The scene is announced after its
  // objects are enabled but before any Start, and in every later step the service comes ahead of
  // Home's object.
  EXPECT_EQ(log, (Log{"hook", "service.Awake", "service.OnEnable", "home.Awake", "home.OnEnable", "loaded Home",
                      "service.Start", "home.Start", "service.FixedUpdate", "home.FixedUpdate", "service.Update",
                      "home.Update", "service.LateUpdate", "home.LateUpdate"}));
  scene::SceneLoop::Startup();
  EXPECT_EQ(std::count(log.begin(), log.end(), "hook"), 1);
}

class KeepSelf : public scene::Component {
 public:
  // Moves its object to another scene while the loading scene is still waking its objects, so that
  // walk must cope with an entry leaving it.
  void Awake() override { scene::DontDestroyOnLoad(*this); }
};

TEST_F(SceneManagerTest, AnObjectKeepingItselfDuringActivationSkipsNoOther) {
  // Registering index 0 again replaces the fixture's Home: no "home" steps appear in the log
  // below.
  SceneManager::Register(0, "Home", [this](scene::Scene& s) {
    s.CreateObject("Keeper").AddComponent<KeepSelf>();
    s.CreateObject("Next").AddComponent<Recorder>(log, "next");
  });
  Frames(1);
  EXPECT_EQ(log, (Log{"next.Awake", "next.OnEnable", "loaded Home", "next.Start", "next.FixedUpdate", "next.Update",
                      "next.LateUpdate"}));
  EXPECT_EQ(GameObject::Find("Keeper")->GetScene(), &SceneManager::PersistentScene());
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndChangeNothing) {
  Frames(1);
  core::LogCapture capture;
  SceneManager::LoadScene(7);
  // An unknown name gives a null operation, so a caller has to test the result before using it.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  Frames(1);
  EXPECT_TRUE(capture.Contains("No scene with build index 7"));
  EXPECT_TRUE(capture.Contains("No scene named 'Nowhere'"));
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Home");
}

}  // namespace
