// One frame of a busy screen: 40 cards in a grid, each a button with a price label that shows an
// inline coin, a name, an icon and a progress bar (200 widgets), tweened, laid out, meshed, batched
// and handed to the null backend. Every bar fills and every icon fades back and forth on endless
// tweens, and one label changes every frame, as a timer would.
#include <benchmark/benchmark.h>

#include "support/Figures.h"

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoop.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr int CARDS = 40;

// The transform comes back rather than the child itself; callers reach the new object through
// GetGameObject() to add their graphic.
ui::RectTransform& Part(scene::GameObject& parent, const char* name, float2 position, float2 size) {
  ui::RectTransform& rect = parent.CreateChild(name).AddComponent<ui::RectTransform>();
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

ui::Text& Label(scene::GameObject& parent, const char* name, std::string text, float2 position, float2 size,
                float fontSize) {
  ui::Text& label = Part(parent, name, position, size).GetGameObject().AddComponent<ui::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.raycastTarget = false;
  return label;
}

// The member order matters: sprites and fonts are built on textures, so it is declared before them
// and destroyed after them. The application is optional, which lets the constructor load the
// sprites before making it.
struct Screen {
  render::TextureBank textures;
  render::SpriteRegistry sprites{textures};
  render::FontLibrary fonts{HH_FONT_FILE, textures};
  std::optional<core::Application> app;
  ui::Text* timer = nullptr;
  int widgets = 0;

  Screen() {
    sprites.LoadFolder(HH_DATA_DIR "/Sprites");
    app.emplace(core::FrameClock::Fixed);
    scene::SceneLoop::Attach(*app);
    const auto names = sprites.Names();
    // The sprite folder must yield at least one name, both for front() here and for the modulo in
    // the card loop.
    const render::Sprite& coin = sprites.Get(names.front());

    scene::GameObject& root = scene::GameObject::Create("Canvas");
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::CanvasScaler>();
    root.AddComponent<ui::Canvas>();
    ui::RectTransform& grid = Part(root, "Grid", {0, 0}, {0, 0});
    grid.Stretch(10.0f);
    ui::LayoutGroup& layout = grid.GetGameObject().AddComponent<ui::LayoutGroup>();
    layout.kind = ui::LayoutKind::Grid;
    layout.cellSize = {100.0f, 110.0f};
    layout.spacing = {5.0f, 5.0f};
    // Five columns take 5 x 100 + 4 x 5 = 520 across, which is the frame's 540 less 10 on each
    // side. The 40 cards make 8 rows, 8 x 110 + 7 x 5 = 915 of its 960 height.
    layout.columns = 5;
    for (int i = 0; i < CARDS; ++i) {
      scene::GameObject& card = Part(grid.GetGameObject(), "Card", {0, 0}, {0, 0}).GetGameObject();
      ui::Image& background = card.AddComponent<ui::Image>();
      background.color = float4(0.25f, 0.3f, 0.45f, 1.0f);
      card.AddComponent<ui::Button>();
      ui::Image& icon = Part(card, "Icon", {0, 15}, {48, 48}).GetGameObject().AddComponent<ui::Image>();
      icon.sprite = sprites.Get(names[static_cast<std::size_t>(i) % names.size()]);
      icon.raycastTarget = false;
      ui::Text& name = Label(card, "Name", "Item " + std::to_string(i), {0, 43}, {96, 20}, 15.0f);
      name.outline = true;
      ui::Text& price = Label(card, "Price", "200 <sprite=0>", {0, -30}, {96, 22}, 16.0f);
      // Index 0 in the price text picks the coin, the one entry of this list.
      price.sprites = {coin};
      ui::Image& bar = Part(card, "Bar", {0, -48}, {90, 6}).GetGameObject().AddComponent<ui::Image>();
      bar.type = ui::ImageType::Filled;
      // Starting fills run from 0.0 to 0.9 and repeat every ten cards: card 13 starts at 0.3.
      bar.fillAmount = static_cast<float>(i % 10) / 10.0f;
      bar.color = float4(0.3f, 0.9f, 0.4f, 1.0f);
      bar.raycastTarget = false;
      ui::FillTo(bar, 1.0f, 1.5f).SetLoops(tween::ENDLESS, tween::LoopMode::Yoyo);
      ui::Fade(icon, 0.4f, 0.8f).SetLoops(tween::ENDLESS, tween::LoopMode::Yoyo);
      widgets += 5;
      if (i == 0) timer = &name;
    }
  }
};

// The screen, backend and renderer are built before the loop, so their cost is not timed. Tweens
// advance before Draw, so each frame shows the values of its own step.
void BM_UiFrame(benchmark::State& state) {
  Screen screen;
  render::NullBackend backend;
  render::Renderer renderer(backend, screen.textures, &screen.fonts);
  ui::UiFrame frame;
  const float2 size(540.0f, 960.0f);
  render::FrameStats stats;
  int tick = 0;
  for (auto _ : state) {
    // The number runs from 10 to 59 and wraps (tick 49 gives 00:59, tick 50 gives 00:10), so the
    // text changes every frame but keeps its length.
    screen.timer->text = "00:" + std::to_string(10 + tick++ % 50);
    tween::Tweens::Advance(1.0f / 60.0f, 1.0f / 60.0f);
    frame.Draw(renderer, size);
    stats = renderer.Render();
    renderer.Present();
  }
  // The draw calls are those of the last frame rendered, not a sum over the run.
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["widgets"] = frame.Layout().GraphicCount();
  state.counters["tweens"] = static_cast<double>(tween::Tweens::ActiveCount());
  // Tweens and scene objects live in static state, so each repetition must clear them or the next
  // would start with this one's cards as well. The counters are read first, and the screen's
  // application still exists here.
  tween::Tweens::Reset();
  scene::SceneLoop::Reset();
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  bench::FigureReporter reporter;
  bench::RunAll(argc, argv, reporter);
  // Without a result for the benchmark, neither figure is printed.
  if (const bench::Result* r = reporter.Find("BM_UiFrame")) {
    bench::PrintFigure("ui_frame_us", r->cpuSeconds * 1e6, "us", 1);
    bench::PrintFigure("ui_draw_calls", r->counters.at("draw_calls"), "calls", 0);
  }
  return 0;
}
