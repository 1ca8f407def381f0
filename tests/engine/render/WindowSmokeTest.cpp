// Opens a real window, draws the preview scene and saves a screenshot. The test runs itself again
// as a child with a display; the drawing always happens in that child.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PreviewScene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Window.h"
#include "support/DisplayProcess.h"
#include "support/PngPixels.h"

namespace render {
namespace {

constexpr const char* CHILD_FLAG = "HH_RENDER_WINDOW_CHILD";
constexpr const char* TEST_NAME = "WindowSmokeTest.DrawsSpritesAndTextIntoAScreenshot";

std::string ScreenshotPath() { return ::testing::TempDir() + "render_window_smoke.png"; }
std::string SquareScreenshotPath() { return ::testing::TempDir() + "render_window_square.png"; }

bool WaitForOutputSize(SDL_Renderer* renderer, int width, int height) {
  for (int tries = 0; tries < 200; ++tries) {
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w == width && h == height) return true;
    SDL_Delay(10);
  }
  return false;
}

// What the child really does: draw a frame and save it, then again in a square window.
void DrawAndSave(const std::string& png, const std::string& squarePng) {
  support::PinGlDriver();
  WindowSettings settings;
  settings.hidden = false;
  settings.vsync = false;
  Window window(settings);
  TextureBank textures;
  SpriteRegistry sprites(textures);
  sprites.LoadFolder(HH_DATA_DIR "/Sprites");
  FontLibrary fonts(HH_FONT_FILE, textures);
  SdlBackend backend(window.Renderer());
  Renderer renderer(backend, textures, &fonts);
  Trail trail;
  trail.time = 0.5f;
  trail.startWidth = 0.25f;
  trail.color = float4(0.9f, 1.0f, 1.0f, 0.9f);

  SDL_PumpEvents();
  testing::SubmitPreviewScene(renderer, sprites, trail);
  const FrameStats stats = renderer.Render();
  EXPECT_GT(stats.items, 30);
  // Grass, orbs and units share the sprite atlas but sit on different layers; the trail and
  // the text each add their own: a handful of calls, not one per item.
  EXPECT_LE(stats.drawCalls, 8);
  EXPECT_EQ(backend.DrawCallsLastFrame(), stats.drawCalls);
  ASSERT_TRUE(window.SaveScreenshot(png));
  EXPECT_FALSE(window.SaveScreenshot("/nonexistent-folder/shot.png")) << "a bad path is logged, not fatal";
  renderer.Present();

  SDL_SetWindowSize(window.Handle(), 900, 900);
  ASSERT_TRUE(WaitForOutputSize(window.Renderer(), 900, 900));
  testing::SubmitPreviewScene(renderer, sprites, trail);
  renderer.Render();
  ASSERT_TRUE(window.SaveScreenshot(squarePng));
  renderer.Present();
}

TEST(WindowSmokeTest, DrawsSpritesAndTextIntoAScreenshot) {
  const std::string png = ScreenshotPath();
  if (std::getenv(CHILD_FLAG)) {
    DrawAndSave(png, SquareScreenshotPath());
    return;
  }

  const std::vector<std::string> command =
      support::WithDisplay({support::SelfPath(), std::string("--gtest_filter=") + TEST_NAME});
  if (command.empty()) GTEST_SKIP() << "no DISPLAY and no xvfb-run: cannot open a window";
  std::filesystem::remove(png);
  std::filesystem::remove(SquareScreenshotPath());
  ASSERT_EQ(support::RunProcess(command, {std::string(CHILD_FLAG) + "=1"}), 0)
      << "the drawing child failed; see its output above";

  const support::Surface shot = support::LoadRgba(png);
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 540);
  EXPECT_EQ(shot->h, 960);
  auto pixel = [&](int x, int y) { return support::PixelOf(*shot, x, y); };
  int white = 0;
  for (int y = 0; y < shot->h; y += 2) {
    for (int x = 0; x < shot->w; x += 2) {
      const auto c = pixel(x, y);
      white += c[0] > 240 && c[1] > 240 && c[2] > 240;
    }
  }
  EXPECT_GT(support::ColoursOf(*shot).size(), 20u) << "the frame looks blank";
  EXPECT_GT(white, 200) << "no white text or flash";
  // The gardener's face, upright and at the centre: pixel (8, 8) of his sprite is skin.
  EXPECT_EQ(pixel(273, 483), (support::Rgb{0xf6, 0xc9, 0xa0}));
  // The frame-rate readout is white near its top-left corner.
  int readout = 0;
  for (int y = 50; y < 110; ++y) {
    for (int x = 50; x < 120; ++x) readout += pixel(x, y)[0] > 240 && pixel(x, y)[2] > 240;
  }
  EXPECT_GT(readout, 50);

  // A square window keeps the portrait picture whole, scaled down between two side bars.
  const support::Surface square = support::LoadRgba(SquareScreenshotPath());
  ASSERT_NE(square, nullptr) << IMG_GetError();
  EXPECT_EQ(square->w, 900);
  EXPECT_EQ(square->h, 900);
  const support::Rgb bar = {0, 0, 0};
  EXPECT_EQ(support::PixelOf(*square, 10, 450), bar);
  EXPECT_EQ(support::PixelOf(*square, 889, 450), bar);
  EXPECT_EQ(support::PixelOf(*square, 453, 453), (support::Rgb{0xf6, 0xc9, 0xa0})) << "the gardener stays centred";
  EXPECT_NE(support::PixelOf(*square, 260, 450), bar) << "grass just inside the picture";
}

}  // namespace
}  // namespace render
