// Each popup box over a running field, saved as a PNG at 540x960 and in a wide window, with the
// panel centred. The test runs itself again as a child with a display, one child per shot; the
// PNGs stay in the test's temporary folder for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Framework/CommonFeatures/ConfirmBox.h"
#include "Framework/CommonFeatures/GDPRBox.h"
#include "Framework/CommonFeatures/NoInternetBox.h"
#include "Framework/CommonFeatures/ReviewInappBox.h"
#include "Framework/CommonFeatures/WaittingBox.h"
#include "GameFlags.h"
#include "GameSetup.h"
#include "engine/host/GameHost.h"
#include "engine/scene/SceneObjects.h"
#include "support/DisplayProcess.h"
#include "support/PngPixels.h"

namespace {

// The parent sets this environment variable to a box and window name such as confirm_wide; its
// presence is what makes a process act as the child.
constexpr const char* CHILD_FLAG = "HH_BOX_SHOT";
// Must match the suite and name of the test below, because the child is started with it as its
// filter. With a wrong name the child would run no test and write no picture.
constexpr const char* TEST_NAME = "BoxScreenshotTest.EachBoxIsCentredOverTheFieldInTallAndWideWindows";
// Opening at frame 20 leaves 40 frames before the shot, about 0.67 s at 60 frames per second.
constexpr int OPEN_AT_FRAME = 20;
constexpr int SHOT_FRAME = 60;  // the appear animation (half a second) long over

struct Box {
  const char* name;
  // The expected panel size in logical pixels. The sampled points are worked out from it, so it
  // has to follow any change to the box's layout.
  float2 panelSize;
  std::function<void()> open;
};

const std::vector<Box>& Boxes() {
  static const std::vector<Box> boxes = {
      {"confirm", {470.0f, 400.0f},
       [] {
         BaseBox<ConfirmBox>::Create()->AddMessageYesNo("Free reward", "Watch a short video to double your coins?",
                                                        nullptr, nullptr, "Watch", "Later", nullptr, true);
       }},
      {"consent", {480.0f, 500.0f}, [] { BaseBox<GDPRBox>::Create(); }},
      {"nointernet", {460.0f, 400.0f}, [] { BaseBox<NoInternetBox>::Create(); }},
      {"review", {480.0f, 460.0f}, [] { BaseBox<ReviewInappBox>::Create()->RateStar(4); }},
      {"waiting", {360.0f, 300.0f}, [] { BaseBox<WaittingBox>::Create(); }},
  };
  return boxes;
}

struct Window {
  const char* name;
  int width, height;
  float scale;  // window pixels per logical pixel
};
constexpr Window TALL{"tall", 540, 960, 1.0f};
// The scale follows the height: 720 / 960 = 0.75, and the extra width only shows more at the
// sides.
constexpr Window WIDE{"wide", 1280, 720, 0.75f};

// Parent and child both build the path here, so the one looks where the other wrote.
std::string ShotPath(const Box& box, const Window& window) {
  return ::testing::TempDir() + "box_" + box.name + "_" + window.name + ".png";
}

// Opens its box once the field has been running a while.
class OpenBoxLater final : public scene::Component {
 public:
  explicit OpenBoxLater(std::function<void()> open) : _open(std::move(open)) {}
  void Update() override {
    // The counter passes the opening frame once, so the box is opened a single time.
    if (++_frames == OPEN_AT_FRAME) _open();
  }

 private:
  std::function<void()> _open;
  int _frames = 0;
};

// Resizing may take effect later, so events are pumped until the renderer reports the new size,
// for at most 200 tries of 10 ms. Running out of tries is not reported here; the parent compares
// the picture's size.
void WaitForSize(SDL_Window* window, int width, int height) {
  SDL_SetWindowSize(window, width, height);
  for (int tries = 0; tries < 200; ++tries) {
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window), &w, &h);
    if (w == width && h == height) return;
    SDL_Delay(10);
  }
}

// Runs the game for the one shot named and returns the host's exit code, or 2 when no box and
// window match the name.
int DrawShot(const std::string& which) {
  support::PinGlDriver();
  for (const Box& box : Boxes()) {
    for (const Window& window : {TALL, WIDE}) {
      if (which != std::string(box.name) + "_" + window.name) continue;
      host::HostConfig config;
      config.frames = SHOT_FRAME;
      config.seed = 7;
      config.screenshot = ShotPath(box, window);
      config.prefDir = ::testing::TempDir() + "box_shot_prefs";
      host::GameHost gameHost(config, {HH_DATA_DIR, HH_FONT_FILE}, {"Harvest Horde"});
      RegisterGame(GameFlags{}, {&gameHost.Audio(), &gameHost.Renderer()});
      WaitForSize(gameHost.Window()->Handle(), window.width, window.height);
      scene::GameObject& opener = scene::GameObject::Create("OpenBoxLater");
      opener.AddComponent<OpenBoxLater>(box.open);
      // The opener has to outlive scene loads, or its frame count would be lost before the box
      // opens.
      scene::DontDestroyOnLoad(opener);
      return gameHost.Run();
    }
  }
  return 2;
}

const support::Rgb PARCHMENT{0xfb, 0xf0, 0xd6};

// The same test plays both parts: as the child it draws one shot and returns, as the parent it
// starts a child per box and window and checks the picture.
TEST(BoxScreenshotTest, EachBoxIsCentredOverTheFieldInTallAndWideWindows) {
  if (const char* which = std::getenv(CHILD_FLAG)) {
    ASSERT_EQ(DrawShot(which), 0);
    return;
  }
  const std::vector<std::string> command =
      support::WithDisplay({support::SelfPath(), std::string("--gtest_filter=") + TEST_NAME});
  if (command.empty()) GTEST_SKIP() << "no DISPLAY and no xvfb-run: cannot open a window";
  for (const Box& box : Boxes()) {
    for (const Window& window : {TALL, WIDE}) {
      SCOPED_TRACE(ShotPath(box, window));
      // An old picture is removed first, so a child that writes nothing cannot pass on the result
      // of an earlier run.
      std::filesystem::remove(ShotPath(box, window));
      ASSERT_EQ(support::RunProcess(command, {std::string(CHILD_FLAG) + "=" + box.name + "_" + window.name}), 0)
          << "the drawing child failed";
      const support::Surface png = support::LoadRgba(ShotPath(box, window));
      ASSERT_NE(png, nullptr) << IMG_GetError();
      ASSERT_EQ(png->w, window.width);
      ASSERT_EQ(png->h, window.height);
      // The parchment just inside the frame on the left, right and bottom, as far from the centre.
      const float2 centre(static_cast<float>(window.width) * 0.5f, static_cast<float>(window.height) * 0.5f);
      // Half the panel less 24 logical pixels reaches just inside its edge. For the confirm box
      // that is 235 - 24 = 211 across and 200 - 24 = 176 down.
      const float2 inset = box.panelSize * 0.5f - 24.0f;
      for (const float2 side : {float2(-1, 0), float2(1, 0), float2(0, 1)}) {
        // In the wide window the confirm box's right point is 640 + 211 * 0.75 = 798.25, read at
        // pixel 798, and its bottom point is 360 + 176 * 0.75 = 492. A panel off centre would move
        // a point off the parchment.
        const float2 at = centre + side * inset * window.scale;
        EXPECT_EQ(support::PixelOf(*png, static_cast<int>(at.x), static_cast<int>(at.y)), PARCHMENT)
            << "at " << at.x << ", " << at.y;
      }
    }
  }
}

}  // namespace
