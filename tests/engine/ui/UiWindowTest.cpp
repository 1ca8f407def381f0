// Opens a real window over a patch of field, draws the sample panel and saves screenshots at
// 540x960 and in a wide window. The test runs itself again as a child with a display; the drawing
// happens in that child. The PNGs stay in the test's temporary folder for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SamplePanel.h"
#include "UiTestSupport.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Window.h"
#include "engine/ui/UiFrame.h"
#include "support/DisplayProcess.h"
#include "support/PngPixels.h"

namespace {

using namespace uitest;

constexpr const char* CHILD_FLAG = "HH_UI_WINDOW_CHILD";
constexpr const char* TEST_NAME = "UiWindowTest.SamplePanelIsCentredAndCrispInTallAndWideWindows";

std::string ShotPath(const char* name) { return ::testing::TempDir() + name; }

class UiWindowTest : public UiTest {
 protected:
  void DrawAndSave() {
    support::PinGlDriver();
    render::WindowSettings settings;
    settings.vsync = false;
    render::Window window(settings);
    render::TextureBank textures;
    render::SpriteRegistry sprites(textures);
    sprites.LoadFolder(HH_DATA_DIR "/Sprites");
    render::FontLibrary fonts(HH_FONT_FILE, textures);
    render::SdlBackend backend(window.Renderer());
    render::Renderer renderer(backend, textures, &fonts);
    BuildSamplePanel(sprites);
    ui::UiFrame ui;
    const float2 screen(540.0f, 960.0f);
    auto frame = [&](const std::string& png) {
      SDL_PumpEvents();
      renderer.DrawTiled({sprites.Get("bg_grass_0"), float4x4(1.0f), float4(1.0f), render::SortingLayers::Named("Background"), 0,
                          false},
                         float2(12.0f, 21.0f));
      ui.Draw(renderer, screen, window.OutputScale());
      const render::FrameStats stats = renderer.Render();
      EXPECT_LE(stats.drawCalls, 8) << "grass, then the panel's few runs";
      ASSERT_TRUE(window.SaveScreenshot(png));
      renderer.Present();
    };
    frame(ShotPath("ui_panel_tall.png"));
    SDL_SetWindowSize(window.Handle(), 1280, 720);
    for (int tries = 0; tries < 200; ++tries) {
      SDL_PumpEvents();
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(window.Renderer(), &w, &h);
      if (w == 1280 && h == 720) break;
      SDL_Delay(10);
    }
    frame(ShotPath("ui_panel_wide.png"));
  }
};

// The panel's cream middle, and whether a row of the shot is symmetric about a centre column.
const support::Rgb CREAM{0xff, 0xfa, 0xf0};

TEST_F(UiWindowTest, SamplePanelIsCentredAndCrispInTallAndWideWindows) {
  if (std::getenv(CHILD_FLAG)) {
    DrawAndSave();
    return;
  }
  const std::vector<std::string> command =
      support::WithDisplay({support::SelfPath(), std::string("--gtest_filter=") + TEST_NAME});
  if (command.empty()) GTEST_SKIP() << "no DISPLAY and no xvfb-run: cannot open a window";
  for (const char* name : {"ui_panel_tall.png", "ui_panel_wide.png"}) std::filesystem::remove(ShotPath(name));
  ASSERT_EQ(support::RunProcess(command, {std::string(CHILD_FLAG) + "=1"}), 0) << "the drawing child failed";

  struct Shot {
    const char* name;
    int width, height;
    float2 centre;
    float scale;  // window pixels per logical pixel
  };
  for (const Shot& shot : {Shot{"ui_panel_tall.png", 540, 960, {270, 480}, 1.0f},
                           Shot{"ui_panel_wide.png", 1280, 720, {640, 360}, 0.75f}}) {
    SCOPED_TRACE(shot.name);
    const support::Surface png = support::LoadRgba(ShotPath(shot.name));
    ASSERT_NE(png, nullptr) << IMG_GetError();
    ASSERT_EQ(png->w, shot.width);
    ASSERT_EQ(png->h, shot.height);
    auto at = [&](float dx, float dy) {
      return support::PixelOf(*png, static_cast<int>(shot.centre.x + dx * shot.scale),
                              static_cast<int>(shot.centre.y + dy * shot.scale));
    };
    // Inside the panel on both sides, the same distance from the centre; outside it, the shaded field.
    EXPECT_EQ(at(-200, 130), CREAM);
    EXPECT_EQ(at(200, 130), CREAM);
    EXPECT_NE(at(-235, 130), CREAM);
    EXPECT_NE(at(235, 130), CREAM);
    EXPECT_EQ(at(-215, 0), at(214, 0)) << "the frame's side borders mirror each other";
  }
}

}  // namespace
