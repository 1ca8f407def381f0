// Opens a real window, draws the preview scene and saves a screenshot. Without a display the
// test runs itself again under xvfb-run; the drawing always happens in that child process, so
// the child's sanitizer report (with the suppressions for X and GL drivers) decides too.
#include <SDL_image.h>
#include <dlfcn.h>
#include <glob.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "PreviewScene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Window.h"

extern char** environ;

namespace render {
namespace {

constexpr const char* CHILD_FLAG = "HH_RENDER_WINDOW_CHILD";
constexpr const char* TEST_NAME = "WindowSmokeTest.DrawsSpritesAndTextIntoAScreenshot";

std::string ScreenshotPath() { return ::testing::TempDir() + "render_window_smoke.png"; }
std::string SquareScreenshotPath() { return ::testing::TempDir() + "render_window_square.png"; }

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// SDL loads the GL driver itself and unloads it at exit, before the leak check, which then
// cannot name it and so cannot apply its suppressions. Pinning it keeps its name.
void PinGlDriver() {
  dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
  glob_t drivers{};
  if (glob("/usr/lib/*/dri/swrast_dri.so", 0, nullptr, &drivers) == 0) {
    for (std::size_t i = 0; i < drivers.gl_pathc; ++i) dlopen(drivers.gl_pathv[i], RTLD_NOW | RTLD_NODELETE);
  }
  globfree(&drivers);
}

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
  PinGlDriver();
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

std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> env;
  bool hasLsan = false;
  for (char** e = environ; *e; ++e) {
    env.emplace_back(*e);
    hasLsan = hasLsan || env.back().starts_with("LSAN_OPTIONS=");
  }
  env.push_back(std::string(CHILD_FLAG) + "=1");
  if (!hasLsan) {
    const auto suppressions = std::filesystem::path(HH_DATA_DIR).parent_path() / "tests" / "lsan.supp";
    env.push_back("LSAN_OPTIONS=suppressions=" + suppressions.string() + ":print_suppressions=0");
  }
  return env;
}

SDL_Surface* LoadRgba(const std::string& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

std::array<int, 3> PixelOf(const SDL_Surface* surface, int x, int y) {
  const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
  return {p[0], p[1], p[2]};
}

int RunChild(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env = ChildEnvironment();
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WindowSmokeTest, DrawsSpritesAndTextIntoAScreenshot) {
  const std::string png = ScreenshotPath();
  if (std::getenv(CHILD_FLAG)) {
    DrawAndSave(png, SquareScreenshotPath());
    return;
  }

  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string filter = std::string("--gtest_filter=") + TEST_NAME;
  std::vector<std::string> command;
  const char* display = std::getenv("DISPLAY");
  if (display && *display) {
    command = {self, filter};
  } else if (OnPath("xvfb-run")) {
    command = {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", self, filter};
  } else {
    GTEST_SKIP() << "no DISPLAY and no xvfb-run: cannot open a window";
  }
  std::filesystem::remove(png);
  std::filesystem::remove(SquareScreenshotPath());
  ASSERT_EQ(RunChild(command), 0) << "the drawing child failed; see its output above";

  SDL_Surface* shot = LoadRgba(png);
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 540);
  EXPECT_EQ(shot->h, 960);
  auto pixel = [&](int x, int y) { return PixelOf(shot, x, y); };
  std::set<std::array<int, 3>> colours;
  int white = 0;
  for (int y = 0; y < shot->h; y += 2) {
    for (int x = 0; x < shot->w; x += 2) {
      const auto c = pixel(x, y);
      colours.insert(c);
      white += c[0] > 240 && c[1] > 240 && c[2] > 240;
    }
  }
  EXPECT_GT(colours.size(), 20u) << "the frame looks blank";
  EXPECT_GT(white, 200) << "no white text or flash";
  // The gardener's face, upright and at the centre: pixel (8, 8) of his sprite is skin.
  EXPECT_EQ(pixel(273, 483), (std::array<int, 3>{0xf6, 0xc9, 0xa0}));
  // The frame-rate readout is white near its top-left corner.
  int readout = 0;
  for (int y = 50; y < 110; ++y) {
    for (int x = 50; x < 120; ++x) readout += pixel(x, y)[0] > 240 && pixel(x, y)[2] > 240;
  }
  EXPECT_GT(readout, 50);
  SDL_FreeSurface(shot);

  // A square window keeps the portrait picture whole, scaled down between two side bars.
  SDL_Surface* square = LoadRgba(SquareScreenshotPath());
  ASSERT_NE(square, nullptr) << IMG_GetError();
  EXPECT_EQ(square->w, 900);
  EXPECT_EQ(square->h, 900);
  const std::array<int, 3> bar = {0, 0, 0};
  EXPECT_EQ(PixelOf(square, 10, 450), bar);
  EXPECT_EQ(PixelOf(square, 889, 450), bar);
  EXPECT_EQ(PixelOf(square, 453, 453), (std::array<int, 3>{0xf6, 0xc9, 0xa0})) << "the gardener stays centred";
  EXPECT_NE(PixelOf(square, 260, 450), bar) << "grass just inside the picture";
  SDL_FreeSurface(square);
}

}  // namespace
}  // namespace render
