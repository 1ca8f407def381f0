// The interface effects' timings: what moves when, on which clock, and what stops it.
#include <gtest/gtest.h>

#include <limits>

#include "Gameplay/Scripts/Interface/Effect/BackgroundMusic.h"
#include "Gameplay/Scripts/Interface/Effect/CoinEffect.h"
#include "Gameplay/Scripts/Interface/Effect/FPS.h"
#include "Gameplay/Scripts/Interface/Effect/FloatingJoystick.h"
#include "Gameplay/Scripts/Interface/Effect/PanelEffect.h"
#include "Gameplay/Scripts/Interface/Effect/SignEffect.h"
#include "Gameplay/Scripts/Interface/Effect/WinCanvasEffect.h"
#include "Others/Input/Controls.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiLayout.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "engine/tween/TweenTestSupport.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Play moves only the tweens, while Frames, used where a component must start or the clock itself
// is tested, runs whole frames.
class EffectsTest : public tweentest::TweenTest {
 protected:
  // Real and game time alike, a frame's worth at a time, for `seconds`.
  static void Play(float seconds, float timeScale = 1.0f) {
    // The small margin absorbs rounding in the summed frames: without it, half a second could play
    // a 31st frame. The first argument is real time and the second game time, so a timeScale of 0
    // holds back game-time tweens alone.
    for (float t = 0.0f; t < seconds - 1e-4f; t += FRAME) tween::Tweens::Advance(FRAME, FRAME * timeScale);
  }
  static ui::RectTransform& Rect(scene::GameObject& parent, const std::string& name, float2 at) {
    auto& rect = parent.CreateChild(name).AddComponent<ui::RectTransform>();
    rect.anchoredPosition = at;
    return rect;
  }
};

TEST_F(EffectsTest, CoinsBurstOutThenFlyToTheCounterOneTenthOfASecondApart) {
  scene::GameObject& panel = scene::GameObject::Create("Panel");
  // The panel is inactive while it is put together, so the effect starts on SetActive(true) with
  // its target and coins already in place. The other effect tests build their objects the same
  // way.
  panel.SetActive(false);
  ui::RectTransform& counter = Rect(panel, "Counter", {400.0f, 300.0f});
  scene::GameObject& burst = panel.CreateChild("Burst");
  burst.AddComponent<ui::RectTransform>();
  CoinEffect& effect = burst.AddComponent<CoinEffect>();
  effect.targetPos = &counter;
  for (int i = 0; i < 3; ++i) effect.coins.push_back(&Rect(panel, "Coin" + std::to_string(i), {0.0f, 0.0f}));
  // A copy of the shared generator, taken before the effect starts. If the scatter had drawn from
  // the shared one, the next numbers of the two would differ.
  core::Random untouched = core::Random::Shared();
  panel.SetActive(true);
  EXPECT_EQ(core::Random::Shared().NextUInt(), untouched.NextUInt()) << "the scatter drew from the run's stream";
  Play(0.5f);
  for (const auto& coin : effect.coins) {
    EXPECT_LE(glm::length(coin->anchoredPosition), CoinEffect::SCATTER_RADIUS * 1.5f);
    // The counter lies 500 units from the burst, so after half a second the coins must still be
    // near where they scattered.
    EXPECT_NE(coin->anchoredPosition, counter.anchoredPosition);
  }
  const auto arrived = [&](int coin) {
    return glm::distance(effect.coins[static_cast<std::size_t>(coin)]->anchoredPosition, counter.anchoredPosition) < 0.01f;
  };
  // The game is paused: the coins fly on real time all the same. The first lands a second after
  // it sets off (a frame or two for the hand-overs), the third 0.2 s after the first.
  Play(1.0f + 2.0f * FRAME, 0.0f);
  EXPECT_TRUE(arrived(0));
  EXPECT_FALSE(arrived(2));
  Play(0.2f, 0.0f);
  EXPECT_TRUE(arrived(2));
}

TEST_F(EffectsTest, APanelPopsInOverHalfASecond) {
  scene::GameObject& object = scene::GameObject::Create("Win");
  object.SetActive(false);
  scene::GameObject& content = object.CreateChild("Content");
  object.AddComponent<PanelEffect>().panel = &content;
  object.SetActive(true);
  // The scale drops to zero on activation itself, before any frame, so the panel never shows at
  // full size first.
  EXPECT_EQ(content.transform.localScale, float3(0.0f));
  Play(0.25f);
  // Half the time has passed and more than half the size is reached, so the growth is quicker at
  // the start than a linear one.
  EXPECT_GT(content.transform.localScale.x, 0.5f);
  // The extra frame makes up for rounding in the summed time, so the tween has ended and the scale
  // can be compared exactly.
  Play(0.25f + FRAME);
  EXPECT_EQ(content.transform.localScale, float3(1.0f));
}

TEST_F(EffectsTest, TheBossSignFadesInAndBobsOnGameTimeUntilHidden) {
  scene::GameObject& object = scene::GameObject::Create("BossSign");
  object.SetActive(false);
  auto& spot = object.CreateChild("Spot").AddComponent<render::SceneSprite>();
  auto& sign = object.CreateChild("Sign").AddComponent<render::SceneSprite>();
  SignEffect& effect = object.AddComponent<SignEffect>();
  effect.spawnPosSprite = &spot;
  effect.signSprite = &sign;
  object.SetActive(true);
  EXPECT_EQ(sign.sprite.color.a, 0.0f);
  EXPECT_EQ(sign.GetGameObject().transform.localPosition.y, SignEffect::BOB_TOP);
  // Only real time passes here, so the sign must remain transparent.
  Play(0.3f, 0.0f);
  EXPECT_EQ(sign.sprite.color.a, 0.0f);
  // Fade and downward bob both take half a second of game time; the next half second brings the
  // sign back to the top.
  Play(0.5f + FRAME);
  EXPECT_EQ(spot.sprite.color.a, 1.0f);
  EXPECT_EQ(sign.sprite.color.a, 1.0f);
  EXPECT_NEAR(sign.GetGameObject().transform.localPosition.y, SignEffect::BOB_BOTTOM, 5e-3f);
  Play(0.5f);
  EXPECT_NEAR(sign.GetGameObject().transform.localPosition.y, SignEffect::BOB_TOP, 5e-3f);
  object.SetActive(false);
  // The handle has to be dead after hiding, or the endless bob would go on moving a hidden sign.
  EXPECT_FALSE(effect.effect.IsActive());
}

TEST_F(EffectsTest, HidingTheWinPanelStopsEveryTweenOfOtherPanelsToo) {
  scene::GameObject& win = scene::GameObject::Create("Win");
  win.SetActive(false);
  WinCanvasEffect& effect = win.AddComponent<WinCanvasEffect>();
  effect.lightEffect = &win.CreateChild("Light");
  effect.starEffect = &win.CreateChild("Star").AddComponent<ui::Image>();
  win.SetActive(true);
  // A tween that has nothing to do with the win panel, long enough to be still running when the
  // panel is hidden.
  const tween::TweenHandle other = Linear(0.0f, 1.0f, 10.0f);
  // Game time stands still, so the growth and the spin of the light must run on real time: 2
  // seconds at 10 degrees make 20.
  Play(2.0f, 0.0f);
  EXPECT_EQ(effect.lightEffect->transform.localScale, float3(1.0f));
  // 10 degrees a second from 0.
  EXPECT_NEAR(glm::degrees(glm::eulerAngles(effect.lightEffect->transform.localRotation).z), 20.0f, 0.5f);
  // Hiding this panel ends all tweens, whoever started them, so an animation that must outlive it
  // cannot be a tween already running at that moment.
  win.SetActive(false);
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(tween::Tweens::ActiveCount(), 0u);
}

TEST_F(EffectsTest, TheFrameRateReadOutNeverDividesByZero) {
  // No frame has run yet, so the delta is 0 and the read-out answers 0 instead of dividing.
  EXPECT_EQ(FPS::FramesPerSecond(), 0);
  Frames(30);
  EXPECT_NEAR(FPS::FramesPerSecond(), 60, 1);
  // While time stands the smoothed delta dwindles toward nothing: the read-out stops at the top.
  core::Time::SetTimeScale(0.0f);
  int last = 0;
  for (int i = 0; i < 200; ++i) {
    Frames(1);
    // The rate is the inverse of a shrinking delta, so it may only rise. It has to stop at the
    // largest int, because converting a larger float to int is undefined.
    EXPECT_GE(FPS::FramesPerSecond(), last);
    last = FPS::FramesPerSecond();
  }
  EXPECT_EQ(last, std::numeric_limits<int>::max());
}

TEST_F(EffectsTest, LiftingAnyFingerPutsTheStickBaseBack) {
  input::InputDevices devices;
  input::Touchscreen& touch = devices.Touch();
  scene::GameObject& area = scene::GameObject::Create("Stick");
  area.AddComponent<ui::RectTransform>();
  ui::RectTransform& rest = Rect(area, "Rest", {-300.0f, -200.0f});
  ui::RectTransform& base = Rect(area, "Base", {0.0f, 0.0f});
  FloatingJoystick& stick = area.AddComponent<FloatingJoystick>(&devices);
  stick.background = &base;
  stick.currentPos = &rest;
  // The stick begins tracking touches and moves its base to the rest position within this first
  // frame.
  Frames(1);
  EXPECT_TRUE(touch.IsTracking());
  EXPECT_EQ(base.anchoredPosition, rest.anchoredPosition);
  touch.FingerDown(1, {100.0f, 100.0f});
  touch.FingerDown(2, {300.0f, 100.0f});
  // The base is displaced by hand so that a lift has something to undo. Finger 2 went down second,
  // and its lift still resets the base.
  base.anchoredPosition = {50.0f, 50.0f};
  touch.FingerUp(2, {300.0f, 100.0f});
  EXPECT_EQ(base.anchoredPosition, rest.anchoredPosition);
  base.anchoredPosition = {50.0f, 50.0f};
  touch.FingerUp(1, {100.0f, 100.0f});
  EXPECT_EQ(base.anchoredPosition, rest.anchoredPosition);
  area.SetActive(false);
  EXPECT_FALSE(touch.IsTracking());
}

TEST_F(EffectsTest, TheStickTakesItsCanvasCameraOnlyWhenTheCanvasIsDrawnThroughOne) {
  const render::Camera camera;
  for (const ui::RenderMode mode : {ui::RenderMode::ScreenSpaceCamera, ui::RenderMode::ScreenSpaceOverlay}) {
    scene::GameObject& canvas = scene::GameObject::Create("Canvas");
    canvas.AddComponent<ui::RectTransform>();
    ui::Canvas& drawn = canvas.AddComponent<ui::Canvas>();
    drawn.renderMode = mode;
    // The camera is set in both modes, so a null stick.cam in overlay mode shows that the mode
    // decides, not a missing camera.
    drawn.worldCamera = &camera;
    scene::GameObject& area = canvas.CreateChild("Area");
    area.AddComponent<ui::RectTransform>();
    FloatingJoystick& stick = area.AddComponent<FloatingJoystick>();
    Frames(1);
    EXPECT_EQ(stick.canvas.Get(), &drawn);
    EXPECT_EQ(stick.cam, mode == ui::RenderMode::ScreenSpaceCamera ? &camera : nullptr);
    scene::Destroy(canvas);
  }
}

// The stick on a full 540x960 canvas, its base at rest 300 units below the centre.
TEST_F(EffectsTest, TheFingerThatWentDownFirstSteersTheMovementUntilItLifts) {
  input::InputDevices devices;
  Controls controls(devices);
  controls.Enable();
  scene::GameObject& canvas = scene::GameObject::Create("Canvas");
  canvas.AddComponent<ui::RectTransform>();
  canvas.AddComponent<ui::CanvasScaler>();
  canvas.AddComponent<ui::Canvas>();
  ui::RectTransform& area = canvas.CreateChild("Area").AddComponent<ui::RectTransform>();
  area.Stretch();
  ui::RectTransform& rest = Rect(area.GetGameObject(), "Rest", {0.0f, -300.0f});
  ui::RectTransform& base = Rect(area.GetGameObject(), "Base", {0.0f, 0.0f});
  ui::RectTransform& knob = Rect(base.GetGameObject(), "Knob", {0.0f, 0.0f});
  FloatingJoystick& stick = area.GetGameObject().AddComponent<FloatingJoystick>(&devices);
  stick.background = &base;
  stick.handle = &knob;
  stick.currentPos = &rest;
  // Half of this size, 100 units, is how far the knob can travel.
  stick.JoystickSize = float2(200.0f);
  Frames(1);
  // The layout has to run before any touch, as finger positions in window pixels are turned into
  // canvas units through the laid-out rectangles. At 540x960 one pixel is one unit.
  ui::UiLayout().Run({540.0f, 960.0f}, render::Camera{});
  // Reading through Controls covers the whole path from touch to stick to movement action.
  auto movement = [&] { return controls.MainControl().Movement.ReadValue<float2>(); };

  devices.Touch().FingerDown(7, {270.0f, 280.0f});  // 200 units above the centre
  EXPECT_EQ(base.anchoredPosition, float2(0.0f, 200.0f));
  // The base jumps under the finger, so touching down alone gives no direction.
  EXPECT_EQ(movement(), float2(0.0f));
  // The base now sits at window pixel (270, 280). A finger at (300, 240) is 30 right and 40 up,
  // giving the knob (30, 40) and, divided by the reach of 100, the steering (0.3, 0.4). At (570,
  // 280) it is 300 away and the knob is held at 100.
  const struct {
    float2 finger;  // window pixels, y down
    float2 knob;
    float2 steer;
  } moves[] = {
      {{300.0f, 240.0f}, {30.0f, 40.0f}, {0.3f, 0.4f}},   // within reach: the knob follows the finger
      {{570.0f, 280.0f}, {100.0f, 0.0f}, {1.0f, 0.0f}},   // beyond half the stick: held at its edge
      {{270.0f, 380.0f}, {0.0f, -100.0f}, {0.0f, -1.0f}},
  };
  for (const auto& m : moves) {
    devices.Touch().FingerMove(7, m.finger);
    EXPECT_NEAR(knob.anchoredPosition.x, m.knob.x, 1e-3f);
    EXPECT_NEAR(knob.anchoredPosition.y, m.knob.y, 1e-3f);
    EXPECT_NEAR(movement().x, m.steer.x, 0.05f) << m.finger.x << ", " << m.finger.y;
    EXPECT_NEAR(movement().y, m.steer.y, 0.05f) << m.finger.x << ", " << m.finger.y;
  }
  // A second finger neither steers nor lets go for the first.
  devices.Touch().FingerDown(8, {100.0f, 100.0f});
  devices.Touch().FingerMove(8, {400.0f, 100.0f});
  EXPECT_NEAR(movement().y, -1.0f, 0.05f);
  devices.Touch().FingerUp(7, {270.0f, 380.0f});
  EXPECT_EQ(movement(), float2(0.0f));
  EXPECT_EQ(knob.anchoredPosition, float2(0.0f));
  EXPECT_EQ(base.anchoredPosition, rest.anchoredPosition);
  // Hidden while held, the stick lets go.
  devices.Touch().FingerDown(9, {270.0f, 480.0f});
  devices.Touch().FingerMove(9, {370.0f, 480.0f});
  EXPECT_GT(movement().x, 0.9f);
  // No finger is lifted here, so without a release on hiding the movement would stay at full
  // right.
  area.GetGameObject().SetActive(false);
  EXPECT_EQ(movement(), float2(0.0f));
}

// Both scenes create a player of their own on each load, and each of these is marked to outlive
// its scene but to belong to scene 0. That lets the tests reload the same scene and change to
// another.
class BackgroundMusicTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    for (int index : {0, 1}) {
      scene::SceneManager::Register(index, "Scene" + std::to_string(index), [](scene::Scene& s) {
        BackgroundMusic& music = s.CreateObject("Music").AddComponent<BackgroundMusic>();
        music.isDontDestroyOnLoad = true;
        music.onSceneNo = 0;
      });
    }
  }
  static int Players() { return static_cast<int>(scene::FindObjectsOfType<BackgroundMusic>().size()); }
};

TEST_F(BackgroundMusicTest, TheKeptPlayerStaysAloneInItsSceneAndGoesWithAnother) {
  scene::SceneManager::LoadScene(0);
  Frames(2);
  BackgroundMusic* kept = BackgroundMusic::instance.Get();
  ASSERT_NE(kept, nullptr);
  scene::SceneManager::LoadScene(0);
  // The reload creates a second player, which has to give way: the count stays 1 and the instance
  // is still the first one.
  Frames(2);
  EXPECT_EQ(Players(), 1);
  EXPECT_EQ(BackgroundMusic::instance.Get(), kept);
  scene::SceneManager::LoadScene(1);
  Frames(2);
  // Scene 1 is not the players' scene, so the one carried over and the one just created are both
  // gone, and the shared instance is empty again.
  EXPECT_EQ(Players(), 0);
  EXPECT_FALSE(BackgroundMusic::instance);
}

}  // namespace
