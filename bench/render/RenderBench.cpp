// Per-frame cost of drawing 2 000 sprites from two atlases: submitting the items (projection to
// screen quads), sorting and batching them. The null backend isolates that CPU work; the software
// renderer run adds SDL's own rasterising for comparison.
#include <benchmark/benchmark.h>

#include "support/Figures.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "Scenes/GameSortingLayers.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRegistry.h"

namespace {

constexpr int SPRITE_COUNT = 2000;

struct Scene {
  // Declared before sprites, which is constructed with a reference to it; members are built in
  // declaration order and destroyed in reverse.
  render::TextureBank textures;
  render::SpriteRegistry sprites{textures};
  std::vector<render::DrawItem> items;

  Scene() {
    // Comes first because the items below look their layers up by name.
    RegisterGameSortingLayers();
    // Enemies on one atlas; orbs, the player and the ground on another.
    sprites.AddSheet(render::LoadPixelArtFile(HH_DATA_DIR "/Sprites/potato.sprites"));
    // The three files are gathered into one list so that a single AddSheet call puts them on one
    // atlas; a call per file would add more sheets and change the draw-call figure.
    auto rest = render::LoadPixelArtFile(HH_DATA_DIR "/Sprites/orb.sprites");
    for (const char* file : {"/Sprites/player.sprites", "/Sprites/background.sprites"}) {
      auto more = render::LoadPixelArtFile(std::string(HH_DATA_DIR) + file);
      rest.insert(rest.end(), more.begin(), more.end());
    }
    sprites.AddSheet(rest);

    // A fixed seed gives the same scene on each run, so figures can be compared between runs.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-3.0f, 3.0f), y(-5.5f, 5.5f);
    // Rotation is applied first and translation second, so a sprite turns about its own origin and
    // not about the world's.
    auto at = [](float px, float py, bool left) {
      return glm::translate(float4x4(1.0f), float3(px, py, 0.0f)) *
             glm::mat4_cast(left ? math::FacingLeft() : math::IdentityRotation());
    };
    const render::Sprite& grass = sprites.Get("bg_grass_0");
    // A grid of 9 columns by 11 rows, 2 units apart, with x from -4 to 12 and y from -10 to 10.
    // Tile 10 is column 1, row 1, at (-2, -8).
    for (int i = 0; i < 99; ++i) {
      items.push_back({grass, at(-4.0f + 2.0f * static_cast<float>(i % 9), -10.0f + 2.0f * static_cast<float>(i / 9), false),
                       float4(1.0f), render::SortingLayers::Named("Background"), 0, false});
    }
    for (int i = 0; i < 700; ++i) {
      items.push_back({sprites.Get("exp_orb_0"), at(x(random), y(random), false), float4(1.0f),
                       render::SortingLayers::Named("Default"), 0, false});
    }
    items.push_back({sprites.Get("player_run_1"), at(0.0f, 0.0f, false), float4(1.0f), render::SortingLayers::Named("Unit"), 0, false});
    const char* walk[] = {"potato_walk_0", "potato_walk_1", "potato_walk_2", "potato_walk_3"};
    // Tops the list up to the total: 99 tiles, 700 orbs and the player make 800, leaving 1200
    // walkers. The growing size doubles as an index, cycling the four walk sprites and turning
    // every third walker left.
    while (static_cast<int>(items.size()) < SPRITE_COUNT) {
      // Kept in a variable because it is used twice, for the position and for the order within the
      // layer. A smaller y gives a larger order: 1.25 becomes -125 and -2 becomes 200.
      const float py = y(random);
      items.push_back({sprites.Get(walk[items.size() % 4]), at(x(random), py, items.size() % 3 == 0), float4(1.0f),
                       render::SortingLayers::Named("Unit"), static_cast<int>(-py * 100.0f), false});
    }
  }
};

// Built on the first call and shared by both benchmarks, so they draw identical items. Each calls
// it before its timed loop, which keeps file loading out of the figures.
Scene& SharedScene() {
  static Scene scene;
  return scene;
}

// All items are submitted again each frame, so submission is part of the measured cost. The
// counters are overwritten each time and end up holding the last frame's values.
void Frame(render::Renderer& renderer, const Scene& scene, benchmark::State& state) {
  for (const render::DrawItem& item : scene.items) renderer.Draw(item);
  const render::FrameStats stats = renderer.Render();
  renderer.Present();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["items"] = stats.items;
}

void BM_SubmitAndBatch_NullBackend(benchmark::State& state) {
  Scene& scene = SharedScene();
  render::NullBackend backend;
  render::Renderer renderer(backend, scene.textures);
  for (auto _ : state) Frame(renderer, scene, state);
}
BENCHMARK(BM_SubmitAndBatch_NullBackend)->Unit(benchmark::kMillisecond);

void BM_FullFrame_SoftwareRenderer(benchmark::State& state) {
  Scene& scene = SharedScene();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  // A failed surface leads to a null renderer too, so the one check below covers both failures.
  // SDL_FreeSurface accepts null, so the error path can call it either way.
  SDL_Renderer* sdl = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!sdl) {
    state.SkipWithError(SDL_GetError());
    SDL_FreeSurface(target);
    return;
  }
  {
    // The inner block ends the lives of the renderer and backend before the SDL renderer they use
    // is destroyed. The surface goes last, since the SDL renderer draws into it.
    render::SdlBackend backend(sdl);
    render::Renderer renderer(backend, scene.textures);
    for (auto _ : state) Frame(renderer, scene, state);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_FullFrame_SoftwareRenderer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::FigureReporter reporter;
  bench::RunAll(argc, argv, reporter);
  if (const bench::Result* r = reporter.Find("BM_SubmitAndBatch_NullBackend")) {
    // CPU time is used here, not wall time, so waiting for a core on a busy machine does not
    // count.
    bench::PrintFigure("render_submit_ms", r->cpuSeconds * 1e3, "ms", 4);
    bench::PrintFigure("render_draw_calls", r->counters.at("draw_calls"), "calls", 0);
  }
  if (const bench::Result* r = reporter.Find("BM_FullFrame_SoftwareRenderer")) {
    bench::PrintFigure("render_software_frame_ms", r->cpuSeconds * 1e3, "ms", 4);
  }
  return 0;
}
