#include "engine/host/GameHost.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Context.h"
#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/ecs/ComposeTransforms.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/ecs/JobThreads.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/host/InterruptSignal.h"
#include "engine/render/DrawEntities.h"
#include "engine/render/SceneSprite.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/SceneLoop.h"
#include "engine/services/Vibration.h"
#include "engine/services/VibrationLocal.h"
#include "engine/tween/Tweens.h"

namespace host {
namespace {

struct RunningHost {
  GameHost* host = nullptr;
};

GameHost*& Running() { return core::Context::Current().Get<RunningHost>().host; }

// The devices are the program's: reached before the mark, they outlive the pieces the run makes
// and the host's own readers of them (the event pump, the script).
std::uint64_t MarkAfterTheDevices(const core::Context& context) {
  (void)input::InputDevices::Shared();
  return context.Mark();
}

// Any size shows whether the font opens; this one is among those the screens ask for.
constexpr int FONT_CHECK_SIZE = 24;

}  // namespace

GameHost::GameHost(const host::HostConfig& config, HostPaths paths, HostLook look)
    : _context(core::Context::Current()),
      _contextMark(MarkAfterTheDevices(_context)),
      _config(config),
      _paths(std::move(paths)),
      _look(std::move(look)),
      // A scripted run keeps the fixed frame time with a window too, so that it is the very run the
      // script gives headless, and a screenshot of its frame N shows that run's frame N.
      _app(config.headless || !config.script.empty() ? core::FrameClock::Fixed : core::FrameClock::Measured),
      _frameLimit(config.FrameLimit()) {
  if (Running() != nullptr) throw std::logic_error("a game host is already running");
  // Reached before the scene layer, so the scene objects go first at the end while the world
  // they may still touch is there.
  (void)ecs::DefaultWorld::Exists();
  if (_config.headless || !_config.script.empty()) _script = std::make_unique<input::ScriptedInput>();
  if (!_config.script.empty()) _script->Play(input::InputTimeline::Load(_config.script));
  if (_config.threads) ecs::JobThreads::SetCount(*_config.threads);
  core::Time::Reset();
  ecs::SceneLoader::SetDataFolder(_paths.dataFolder);

  const render::WindowSettings windowSettings;
  _screen = float2(static_cast<float>(windowSettings.logicalWidth), static_cast<float>(windowSettings.logicalHeight));
  if (_config.headless) {
    auto nullBackend = std::make_unique<render::NullBackend>();
    _nullBackend = nullBackend.get();
    _backend = std::move(nullBackend);
    core::Platform::SetScreenSize(windowSettings.logicalWidth, windowSettings.logicalHeight);
  } else {
    OpenWindow();
  }
  _fonts = std::make_unique<render::FontLibrary>(_paths.fontFile, _textures);
  // Every screen's text is set in it: a game without it would show no words at all.
  if (_fonts->Get(FONT_CHECK_SIZE, 0, false) == nullptr) {
    throw core::DataError(_paths.fontFile + ": the interface font cannot be opened");
  }
  _sprites = std::make_unique<render::SpriteRegistry>(_textures);
  _sprites->LoadFolder(_paths.dataFolder / "Sprites");
  render::SpriteRegistry::SetMain(_sprites.get());
  _renderer = std::make_unique<render::Renderer>(*_backend, _textures, _fonts.get());
  // Headless, nothing is shown or saved; a test may turn drawing on to count what would be.
  _renderer->SetDrawing(!_config.headless);
  ui::PointerReader::ToScreen toScreen;
  if (_window) toScreen = [window = _window.get()](float2 pixels) { return window->WindowToLogical(pixels); };
  _ui = std::make_unique<ui::UiFrame>(std::move(toScreen));
  _audio = std::make_unique<audio::AudioSystem>(_config.headless ? audio::AudioDeviceKind::Null
                                                                 : audio::AudioDeviceKind::Sdl,
                                                _paths.dataFolder / "Audio");

  InterruptSignal::Clear();
  InterruptSignal::Install();
  scene::SceneLoop::Attach(_app);
  tween::Tweens::Attach(_app);
  AddFrameSteps();
  // Last, so nothing keeps the pump if the set-up above throws.
  if (_events) services::SetVibration(std::make_unique<services::VibrationLocal>(_events.get()));
  Running() = this;
}

GameHost::~GameHost() {
  Running() = nullptr;
  // What the run made goes in the reverse of that order (the tweens, the scene objects, the
  // entity world, ...); what the program made before it stays.
  _context.DropMadeSince(_contextMark);
  _audio.reset();
  _ui.reset();
  _renderer.reset();
  _fonts.reset();
  _sprites.reset();
  _backend.reset();
  _events.reset();
  _script.reset();
  _window.reset();
  SDL_Quit();
}

GameHost& GameHost::Current() {
  if (Running() == nullptr) throw std::logic_error("no game host is running");
  return *Running();
}

bool GameHost::Exists() { return Running() != nullptr; }

void GameHost::OpenWindow() {
  try {
    _window = std::make_unique<render::Window>(render::WindowSettings{.title = _look.windowTitle});
  } catch (const render::NoDisplayError& e) {
    throw std::runtime_error(std::string(e.what()) +
                             ". Run without a window with --headless, or under a virtual display: xvfb-run -a "
                             "followed by the same command");
  }
  _backend = std::make_unique<render::SdlBackend>(_window->Renderer());
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_window->Handle(), &width, &height);
  core::Platform::SetScreenSize(width, height);
  _events = std::make_unique<input::EventPump>();
  ListenToEvents();
}

void GameHost::ListenToEvents() {
  _listening.push_back(_events->onQuit.Connect([this] { _app.RequestQuit(); }));
  _events->onWindowResized.Subscribe([](int width, int height) { core::Platform::SetScreenSize(width, height); });
  _listening.push_back(_events->onAppEvent.Connect([this](input::AppEvent event) {
    switch (event) {
      case input::AppEvent::Terminating: _app.RequestQuit(); break;
      case input::AppEvent::LowMemory: core::Platform::LowMemory().Invoke(); break;
      case input::AppEvent::WillEnterBackground: core::Platform::PauseChanged().Invoke(true); break;
      case input::AppEvent::DidEnterForeground: core::Platform::PauseChanged().Invoke(false); break;
      case input::AppEvent::DidEnterBackground:
      case input::AppEvent::WillEnterForeground: break;
    }
  }));
}

void GameHost::AddFrameSteps() {
  _app.AddStep(core::FrameStep::ReadDevices, [this] { ReadDevices(); });
  _app.AddStep(core::FrameStep::World, [] {
    ecs::World& world = ecs::DefaultWorld::Get();
    world.Update(core::Time::DeltaTime(), core::Time::FixedStepsThisFrame());
    ecs::SceneLoader::ThrowIfAnyFailed(world);
  });
  _app.AddStep(core::FrameStep::Present, [this] { Present(); });
  _app.AddStep(core::FrameStep::Audio, [this] { _audio->Update(core::Time::UnscaledDeltaTime()); });
}

void GameHost::ReadDevices() {
  if (InterruptSignal::Raised()) _app.RequestQuit();
  if (_events) {
    _events->Pump();
    if (_script) _script->ApplyFrame();
  } else {
    _script->ReadFrame();
  }
  // Clicks run their handlers before the scene objects update, as the devices' other readers do.
  _ui->HandleInput(input::InputDevices::Shared(), _screen, _renderer->MainCamera());
}

void GameHost::Present() {
  ecs::World& world = ecs::DefaultWorld::Get();
  ecs::ComposeTransforms(world);
  render::AdvanceTrails(world, core::Time::DeltaTime());
  if (const auto* camera = world.TryGetSingleton<render::Camera>()) _renderer->MainCamera() = *camera;
  // The UI lays itself out again when it reads input, so not drawing it loses nothing.
  if (_renderer->IsDrawing()) {
    render::SceneSprite::DrawAll(*_renderer);
    render::DrawEntities(world, *_renderer);
    _ui->Draw(*_renderer, _screen, _window ? _window->OutputScale() : 1.0f);
  }
  scene::SceneLoop::GUI();
  if (!_renderer->IsDrawing()) return;
  _renderer->Render();
  ++_framesDrawn;
  SaveScreenshotIfDue();
  _renderer->Present();
}

void GameHost::SaveScreenshotIfDue() {
  if (_config.screenshot.empty() || !_window || _framesDrawn != _frameLimit) return;
  _screenshotSaved = _window->SaveScreenshot(_config.screenshot);
  if (_screenshotSaved) {
    core::Log::Info("Screenshot of frame {} saved to {}", _framesDrawn, _config.screenshot);
  } else {
    _screenshotFailed = true;
  }
}

int GameHost::Run() {
  const int code = _app.Run(_frameLimit);
  if (!_config.screenshot.empty() && !_screenshotSaved && !_screenshotFailed) {
    core::Log::Warning("No screenshot: the run ended after {} frames, before frame {}", _framesDrawn, *_frameLimit);
  }
  return _screenshotFailed ? 1 : code;
}

}  // namespace host
