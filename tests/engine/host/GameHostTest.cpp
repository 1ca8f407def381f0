/*
 * Runs whole hosts, headless or in a real window, and checks what systems, scenes, input, drawing
 * and tweens did and what remains once the host is gone. The system and the GUI component report
 * into one shared record, which is cleared before each test. A test makes the host, then adds
 * entities, scenes or input, and only then calls Run. The windowed tests start their own program
 * again under a display: the child checks the host, and the parent checks the exit code and, in
 * one test, the saved picture.
 */
#include "engine/host/GameHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/ecs/Ecs.h"
#include "engine/input/InputFileError.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Vibration.h"
#include "engine/services/VibrationLocal.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/DisplayProcess.h"
#include "support/PngPixels.h"

namespace {

// What the registered systems and components saw; shared because the host makes them itself.
struct Seen {
  // Gets one entry for each update of the world, so its size also tells how many frames were run.
  std::vector<float> worldDeltas;
  int guiCalls = 0;
  int destroyed = 0;
  // Zero means that the system never asks to quit. A test sets it after SetUp, which clears the
  // whole record.
  int quitAtFrame = 0;
  bool keyDDown = false;
  std::vector<int> clickFrames;
};
Seen seen;

class WatchSystem final : public ecs::System {
  void OnUpdate() override {
    seen.worldDeltas.push_back(DeltaTime());
    // Once true it stays true, so a test can ask after the run whether the key was down in some
    // frame.
    seen.keyDDown = seen.keyDDown || input::InputDevices::Shared().IsKeyDown(input::Key::D);
    // The frame that asks is still counted: a request at frame 3 leaves three deltas.
    if (seen.quitAtFrame != 0 && core::Time::FrameCount() == seen.quitAtFrame) {
      host::GameHost::Current().App().RequestQuit();
    }
  }
  void OnDestroy() override { ++seen.destroyed; }
};

class GuiProbe final : public scene::Component {
  void OnGUI() override { ++seen.guiCalls; }
};

host::HostConfig Headless(std::int64_t frames) {
  host::HostConfig config;
  config.headless = true;
  config.frames = frames;
  return config;
}

host::HostPaths Paths() { return {HH_DATA_DIR, HH_FONT_FILE}; }

class GameHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The record is cleared and the system registered before a test body makes its host, because
    // the host creates the system from the registry.
    seen = {};
    ecs::SystemRegistry::Instance().Add<WatchSystem>();
  }

  std::string WriteScript(const std::string& text) {
    // Tests run side by side as separate processes: one file each.
    const std::string path =
        ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".input";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a host opens the path.
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(GameHostTest, AnInterfaceFontThatCannotBeOpenedStopsTheStartNamingTheFile) {
  const std::string damaged = ::testing::TempDir() + "damaged_font.ttf";
  std::ofstream(damaged) << "not a font";
  // One file exists but is no font, the other does not exist. Both must stop the constructor with
  // the same message, which begins with the path.
  for (const std::string& font : {damaged, ::testing::TempDir() + "no_such_font.ttf"}) {
    SCOPED_TRACE(font);
    EXPECT_THAT([&] { host::GameHost gameHost(Headless(1), {HH_DATA_DIR, font}); },
                testing::ThrowsMessage<core::DataError>(testing::HasSubstr(font + ": the interface font cannot be opened")));
    // A constructor that throws runs no destructor for its object, so the host must not stay
    // registered as the current one.
    EXPECT_FALSE(host::GameHost::Exists());
  }
}

TEST_F(GameHostTest, AHeadlessRunUpdatesTheWorldAndDrawsItsEntities) {
  host::HostConfig config = Headless(5);
  config.threads = 2;
  host::GameHost gameHost(config, Paths());
  EXPECT_EQ(ecs::JobThreads::Count(), 2);
  ASSERT_TRUE(gameHost.IsHeadless());
  EXPECT_EQ(&host::GameHost::Current(), &gameHost);
  // Nothing here loads the scene by hand. The five GUI calls counted after the run show that Run
  // opened scene 0.
  scene::SceneManager::Register(0, "Probe", [](scene::Scene&) { scene::GameObject::Create("gui").AddComponent<GuiProbe>(); });
  // No LocalToWorld yet: the frame composes it before drawing.
  ecs::World& world = ecs::DefaultWorld::Get();
  const ecs::Entity player = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(player, ecs::LocalTransform::FromPosition(float3(1.0f, 2.0f, 0.0f))));
  EXPECT_TRUE(world.AddComponent(player, render::SpriteRenderer{.sprite = gameHost.Sprites().Get("player_idle_0")}));
  // The copy has the same transform and sprite as the player, so the Prefab tag alone keeps it out
  // of the picture. If it were drawn, the last frame would have two items.
  const ecs::Entity prefab = world.Instantiate(player);
  EXPECT_TRUE(world.AddComponent(prefab, ecs::Prefab{}));
  world.Singleton<render::Camera>().position = float3(3.0f, 4.0f, -10.0f);
  // Without this the null backend is given nothing to count, as the next test shows, and the
  // totals below would be zero.
  gameHost.Renderer().SetDrawing(true);

  EXPECT_EQ(gameHost.Run(), 0);

  EXPECT_EQ(seen.worldDeltas, std::vector<float>(5, core::Application::FIXED_REAL_DELTA)) << "a fixed real delta";
  EXPECT_EQ(seen.guiCalls, 5) << "the scene's GUI runs while the frame is drawn";
  ASSERT_NE(gameHost.NullDrawing(), nullptr);
  EXPECT_EQ(gameHost.NullDrawing()->Total().frames, 5);
  EXPECT_EQ(gameHost.NullDrawing()->LastFrame().items, 1) << "the player, not its template";
  EXPECT_EQ(gameHost.Renderer().MainCamera().position, float3(3.0f, 4.0f, -10.0f)) << "drawn through the world's camera";
  EXPECT_FALSE(gameHost.Audio().HasSound());
  EXPECT_EQ(gameHost.Events(), nullptr);
}

TEST_F(GameHostTest, AHeadlessRunNobodyWatchesAsksTheNullBackendForNothing) {
  host::GameHost gameHost(Headless(3), Paths());
  ecs::World& world = ecs::DefaultWorld::Get();
  const ecs::Entity player = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(player, ecs::LocalTransform{}));
  EXPECT_TRUE(world.AddComponent(player, render::SpriteRenderer{.sprite = gameHost.Sprites().Get("player_idle_0")}));

  EXPECT_EQ(gameHost.Run(), 0);

  // The backend exists but drawing was never switched on, so zero here means that the host skipped
  // the work, not that there was nowhere to send it.
  ASSERT_NE(gameHost.NullDrawing(), nullptr);
  EXPECT_EQ(gameHost.NullDrawing()->Total().frames, 0);
  EXPECT_EQ(gameHost.NullDrawing()->Total().items, 0);
  EXPECT_TRUE(world.HasComponent<ecs::LocalToWorld>(player)) << "transforms are still composed for the game";
}

TEST_F(GameHostTest, AHeadlessRunRoutesClicksToTheUiAndDrawsItAfterTheWorld) {
  host::GameHost gameHost(Headless(4), Paths());
  scene::SceneManager::Register(0, "Menu", [](scene::Scene&) {
    scene::GameObject& canvas = scene::GameObject::Create("Canvas");
    canvas.AddComponent<ui::RectTransform>();
    canvas.AddComponent<ui::CanvasScaler>();
    canvas.AddComponent<ui::Canvas>();
    scene::GameObject& play = canvas.CreateChild("Play");
    // The button's size matters to the click: the driver's mouse position has to fall inside these
    // 200 by 80 units.
    play.AddComponent<ui::RectTransform>().sizeDelta = {200.0f, 80.0f};
    play.AddComponent<ui::Image>();
    play.AddComponent<ui::Button>().onClick.Subscribe(
        [] { seen.clickFrames.push_back(static_cast<int>(core::Time::FrameCount())); });
  });
  // The mouse stays at one point and is down only while frame is 1, so frame 2 brings the release
  // that completes the click. The point is half of 540 by 960, the size the windowed test reads.
  gameHost.Script()->SetDriver([](int frame, input::InputDevices& devices) {
    devices.SetMouse({float2(270.0f, 480.0f), frame == 1});
  });
  gameHost.Renderer().SetDrawing(true);
  EXPECT_EQ(gameHost.Run(), 0);
  // The size is asserted to be one, so a click that was reported again in a later frame would fail
  // too.
  ASSERT_EQ(seen.clickFrames.size(), 1u) << "pressed in frame 1, released over the button in frame 2";
  EXPECT_EQ(gameHost.NullDrawing()->LastFrame().items, 2)
      << "the button's image and the ring of the selection the click made, though nothing is shown";
}

TEST_F(GameHostTest, ShutdownDisposesTheWorldAndForgetsTheHost) {
  {
    host::GameHost gameHost(Headless(2), Paths());
    gameHost.Run();
    // Run returns with the world still alive. The system is destroyed only when the host leaves
    // this block, which the checks after it rely on.
    EXPECT_EQ(seen.destroyed, 0);
  }
  EXPECT_EQ(seen.destroyed, 1) << "the world's systems are destroyed with the host";
  EXPECT_FALSE(ecs::DefaultWorld::Exists());
  EXPECT_FALSE(host::GameHost::Exists());
  // Exists answers false without a host, while Current throws, so code that may run without one
  // has to ask first.
  EXPECT_THROW(host::GameHost::Current(), std::logic_error);
}

// Pauses the game and opens a panel, as a level-up does.
class PausedPanel final : public scene::Component {
 public:
  // Starts at -1 so that a panel that was never updated can be told from one whose tween stands at
  // 0. It is static because the component is made by the scene and the test holds no pointer to
  // it.
  inline static float scale = -1.0f;
  // With the time scale at 0 a tween on game time would stay at 0. Reaching 1 shows that tweens
  // advance on real time.
  void Start() override {
    core::Time::SetTimeScale(0.0f);
    GetGameObject().transform.localScale = float3(0.0f);
    tween::Scale(GetGameObject(), 1.0f, 0.05f);
  }
  void LateUpdate() override { scale = GetGameObject().transform.localScale.x; }
};

TEST_F(GameHostTest, TweensRunOnRealTimeWhileTheGameIsPausedAndEndWithTheHost) {
  {
    host::GameHost gameHost(Headless(6), Paths());
    scene::SceneManager::Register(0, "Paused", [](scene::Scene&) {
      scene::GameObject::Create("panel").AddComponent<PausedPanel>();
      // A delay of 100 seconds cannot run out in six frames. It is the one tween still active
      // after the run, and it shows that the host's end clears what is left.
      tween::Tweens::DelayedCall(100.0f, [] {});
    });
    gameHost.Run();
    // Read in LateUpdate of the last frame: four steps of 1/60 s of real time have passed 0.05 s.
    EXPECT_FLOAT_EQ(PausedPanel::scale, 1.0f);
    EXPECT_EQ(tween::Tweens::ActiveCount(), 1u);
  }
  EXPECT_EQ(tween::Tweens::ActiveCount(), 0u);
}

TEST_F(GameHostTest, TheGameCanEndTheRunItself) {
  host::HostConfig config = Headless(0);
  // An empty frame count means no limit, so this run ends only through the quit that the system
  // requests at frame 3.
  config.frames.reset();
  seen.quitAtFrame = 3;
  host::GameHost gameHost(config, Paths());
  EXPECT_EQ(gameHost.Run(), 0);
  EXPECT_EQ(seen.worldDeltas.size(), 3u);
}

TEST_F(GameHostTest, AScriptFeedsTheDevicesFromItsFrame) {
  host::HostConfig config = Headless(4);
  // Script frames count from 0, so frame 2 is the third. A run of four frames covers 0 to 3 and
  // passes the last entry, which is why the timeline is finished.
  config.script = WriteScript("# the player steps right from the third frame\n2 key d down\n");
  host::GameHost gameHost(config, Paths());
  gameHost.Run();
  EXPECT_TRUE(seen.keyDDown);
  ASSERT_NE(gameHost.Script(), nullptr);
  EXPECT_TRUE(gameHost.Script()->TimelineFinished());
}

TEST_F(GameHostTest, BadStartUpInputIsNamedAndLeavesNoHostBehind) {
  host::HostConfig badScript = Headless(1);
  badScript.script = WriteScript("0 key d down\n5 key nope down\n");
  try {
    host::GameHost gameHost(badScript, Paths());
    ADD_FAILURE() << "a bad script was accepted";
  } catch (const input::InputFileError& e) {
    // The script file is named after the test, so its name ends in LeavesNoHostBehind.input, and
    // the number after the colon is the line in the script.
    EXPECT_NE(std::string(e.what()).find("LeavesNoHostBehind.input:2"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(host::GameHost::Exists());

  host::HostPaths noData = Paths();
  noData.dataFolder = ::testing::TempDir() + "no-such-data";
  EXPECT_ANY_THROW({ host::GameHost gameHost(Headless(1), noData); });
  EXPECT_FALSE(host::GameHost::Exists());
  // The cast checks the type of the shared vibration service after both failed starts: it must be
  // the local one.
  EXPECT_NE(dynamic_cast<services::VibrationLocal*>(&services::Vibration()), nullptr);
}

// The windowed host draws a few entities into a real window and saves the last frame, and
// passes the window's events on. Each such test runs itself again as a child with a display.
constexpr const char* CHILD_FLAG = "HH_HOST_WINDOW_CHILD";

// Only the presence of the variable counts, not its value. It tells the second process to do the
// windowed work instead of starting yet another child.
bool InWindowChild() { return std::getenv(CHILD_FLAG) != nullptr; }

// Runs the current test as a child with a display; false (and the test skipped) without one.
bool RunThisTestWithDisplay() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The filter names exactly the current test, so the child runs that one and no other.
  const std::vector<std::string> command = support::WithDisplay(
      {support::SelfPath(), std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()});
  if (command.empty()) return false;
  // A failed child is recorded here, but the function still returns true. False is kept for the
  // lack of a display, which the callers turn into a skip.
  EXPECT_EQ(support::RunProcess(command, {std::string(CHILD_FLAG) + "=1"}), 0) << "the windowed child failed";
  return true;
}

// Parent and child work out the same path by themselves: the child's host writes the picture and
// the parent reads it.
std::string WindowShot() { return ::testing::TempDir() + "host_window.png"; }

void Push(Uint32 type) {
  // The event starts zeroed so that fields not set here hold no garbage. SDL_PushEvent returns 1
  // only when the event was queued; 0 means it was filtered out.
  SDL_Event event{};
  event.type = type;
  EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// SDL reports a size change as a window event with its own subtype, and the new size travels in
// data1 and data2. Only the notice is queued; the window itself is not resized.
void PushResize(int width, int height) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  event.window.data1 = width;
  event.window.data2 = height;
  EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Grass over the view and the player at the origin, and the platform's notices as they come.
void DrawFieldAndHearTheWindow() {
  // Called before the host is made, because the constructor opens the window.
  support::PinGlDriver();
  host::HostConfig config;
  config.frames = 3;
  config.screenshot = WindowShot();
  host::GameHost gameHost(config, Paths());
  ASSERT_FALSE(gameHost.IsHeadless());
  ASSERT_NE(gameHost.Events(), nullptr);
  EXPECT_EQ(core::Platform::ScreenWidth(), 540);
  EXPECT_EQ(core::Platform::ScreenHeight(), 960);
  ecs::World& world = ecs::DefaultWorld::Get();
  // Lays 5 by 9 pieces of grass two units apart, from -4 to 4 across and from -8 to 8 upwards.
  for (int x = -2; x <= 2; ++x) {
    for (int y = -4; y <= 4; ++y) {
      const ecs::Entity grass = world.CreateEntity();
      EXPECT_TRUE(world.AddComponent(grass, ecs::LocalTransform::FromPosition(float3(2.0f * x, 2.0f * y, 0.0f))));
      EXPECT_TRUE(world.AddComponent(grass, render::SpriteRenderer{.sprite = gameHost.Sprites().Get("bg_grass_0"),
                                                       .layer = render::SortingLayers::Named("Background")}));
    }
  }
  // Stands on the same spot as the middle piece of grass, so the Unit layer has to put it in front
  // for the parent to find its pixel in the picture.
  const ecs::Entity player = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(player, ecs::LocalTransform{}));
  EXPECT_TRUE(world.AddComponent(player, render::SpriteRenderer{.sprite = gameHost.Sprites().Get("player_idle_0"),
                                                    .layer = render::SortingLayers::Named("Unit")}));

  int lowMemory = 0;
  std::vector<bool> pauses;
  const auto lowToken = core::Platform::LowMemory().Subscribe([&lowMemory] { ++lowMemory; });
  const auto pauseToken = core::Platform::PauseChanged().Subscribe([&pauses](bool paused) { pauses.push_back(paused); });
  // These notices wait in SDL's queue until Run reads them, so the handlers must be subscribed
  // first. Going to the background and coming back should give true and then false.
  Push(SDL_APP_LOWMEMORY);
  Push(SDL_APP_WILLENTERBACKGROUND);
  Push(SDL_APP_DIDENTERFOREGROUND);
  PushResize(700, 800);

  EXPECT_EQ(gameHost.Script(), nullptr) << "no phantom gamepad without a script";
  EXPECT_EQ(gameHost.Run(), 0);
  // The pause came and went without costing a frame: all three updates still took place.
  EXPECT_EQ(seen.worldDeltas.size(), 3u);
  EXPECT_EQ(lowMemory, 1);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(core::Platform::ScreenWidth(), 700);
  EXPECT_EQ(core::Platform::ScreenHeight(), 800);
  // The handlers hold references to lowMemory and pauses, which end with this function, while the
  // platform's events are reached through static calls and could still fire later.
  core::Platform::LowMemory().Unsubscribe(lowToken);
  core::Platform::PauseChanged().Unsubscribe(pauseToken);
}

// With a script, a windowed run reads the devices, then the script; the window can still end it.
void ScriptAndCloseTheWindow(const std::string& script) {
  support::PinGlDriver();
  host::HostConfig config;
  // No frame count is set, so this run has no limit and ends only through the quit event pushed
  // below.
  config.script = script;
  host::GameHost gameHost(config, Paths());
  ASSERT_NE(gameHost.Script(), nullptr);
  // Queued before Run, so the very first frame reads it. That frame still applies the script and
  // updates the world, which gives exactly one delta.
  Push(SDL_QUIT);
  EXPECT_EQ(gameHost.Run(), 0);
  EXPECT_EQ(seen.worldDeltas, std::vector<float>{core::Application::FIXED_REAL_DELTA})
      << "the frame that read the quit is the last, with the fixed delta of the headless run";
  EXPECT_TRUE(seen.keyDDown) << "the script's first frame was applied";
}

TEST_F(GameHostTest, AWindowedRunShowsTheEntitiesInItsScreenshot) {
  if (InWindowChild()) {
    DrawFieldAndHearTheWindow();
    return;
  }
  // A picture left by an earlier run would let the checks pass even if the child had saved
  // nothing.
  std::filesystem::remove(WindowShot());
  if (!RunThisTestWithDisplay()) GTEST_SKIP() << "no DISPLAY and no xvfb-run: cannot open a window";

  const support::Surface shot = support::LoadRgba(WindowShot());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  // The picture keeps the window's real size, although the child was told of 700 by 800 through
  // the pushed notice.
  EXPECT_EQ(shot->w, 540);
  EXPECT_EQ(shot->h, 960);
  // The pixel read below lies three to the right of and three below the centre of the picture,
  // (270, 480).
  EXPECT_GT(support::ColoursOf(*shot).size(), 4u) << "grass and the player, not the clear colour alone";
  // The player stands at the world origin, under the centre: pixel (8, 8) of his sprite is skin.
  EXPECT_EQ(support::PixelOf(*shot, 273, 483), (support::Rgb{0xf6, 0xc9, 0xa0}));
}

TEST_F(GameHostTest, AWindowedRunFollowsItsScriptAtTheFixedFrameTimeUntilTheWindowCloses) {
  // The script is written in the child's branch, so the process that reads the file is also the
  // one that made it. The parent checks nothing but the exit code.
  if (InWindowChild()) {
    ScriptAndCloseTheWindow(WriteScript("0 key d down\n"));
    return;
  }
  if (!RunThisTestWithDisplay()) GTEST_SKIP() << "no DISPLAY and no xvfb-run: cannot open a window";
}

}  // namespace
