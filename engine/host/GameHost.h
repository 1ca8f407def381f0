#pragma once
// The running program around the game: it builds the frame loop and the modules that face the
// machine, then runs. Windowed, that is a letterboxed portrait window with the SDL renderer, SDL
// events and sound; headless, the same renderer over a null backend, null sound, a fixed frame
// time and scripted input, so a run repeats exactly.
//
//   host::GameHost gameHost(config, {HH_DATA_DIR, HH_FONT_FILE});
//   scene::SceneManager::Register(0, "Home", BuildHome);      // the game's scenes,
//   ecs::SystemRegistry::Instance().Add<MoveSystem>();        // its systems
//   ecs::BakerRegistry::Instance().Add<PlayerBaker>("PlayerAuthoring");  // and its bakers
//   return gameHost.Run();
//
// Each frame: devices are read (and the UI routes what they say to its controls), the scene
// objects and the entity world update, tweens advance after LateUpdate and routines, then the
// world's transforms are composed, trails advanced, the world's camera (a render::Camera
// singleton, when there is one) becomes the renderer's, entities, the UI canvases and
// immediate-mode GUI drawn, a screenshot saved if due, and the frame presented; then the sound is
// mixed. Headless, the renderer starts with drawing off (the GUI still runs, for its input), so
// the null backend is asked for nothing unless a test turns drawing on.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Action.h"
#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/host/CommandLine.h"
#include "engine/input/EventPump.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/Window.h"
#include "engine/ui/UiFrame.h"

namespace host {

struct HostPaths {
  std::filesystem::path dataFolder;  // Sprites/, Audio/ and the entity scenes
  std::string fontFile;
};

// What the game tells the host about itself.
struct HostLook {
  std::string windowTitle;
};

class GameHost {
 public:
  // Starts a new run: the frame clock from zero, the job-thread limit, the scene folder. Throws
  // when the window cannot open or a data file or the input script is bad; the message names the
  // file.
  GameHost(const host::HostConfig& config, HostPaths paths, HostLook look = {});
  // What the run made in the context (tweens, scene objects, the entity world, ...), in the
  // reverse of that order; then sound, drawing, the window and SDL itself.
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // The host of this run, for the engine's own tests; game code is handed what it needs. Throws
  // when none.
  static GameHost& Current();
  static bool Exists();

  // Frames until the game quits or the frame limit; 0 on a clean end, 1 when a requested
  // screenshot could not be saved. Throws core::DataError when an entity scene fails to load.
  int Run();

  bool IsHeadless() const { return _window == nullptr; }
  core::Application& App() { return _app; }
  render::Renderer& Renderer() { return *_renderer; }
  const render::SpriteRegistry& Sprites() const { return *_sprites; }
  audio::AudioSystem& Audio() { return *_audio; }
  // The scripted device: always in a headless run (a test may drive it), with a window only for
  // --script, so plain play has no phantom gamepad. Null otherwise.
  input::ScriptedInput* Script() { return _script.get(); }
  // Null in a headless run.
  input::EventPump* Events() { return _events.get(); }
  // Null in a headless run.
  render::Window* Window() { return _window.get(); }
  // What a headless run would have drawn, once Renderer().SetDrawing(true); null with a window.
  const render::NullBackend* NullDrawing() const { return _nullBackend; }

 private:
  void OpenWindow();
  void ListenToEvents();
  void AddFrameSteps();
  void ReadDevices();
  void Present();
  void SaveScreenshotIfDue();

  core::Context& _context;
  std::uint64_t _contextMark;  // the pieces the run makes in the context come after it
  host::HostConfig _config;
  HostPaths _paths;
  HostLook _look;
  core::Application _app;
  std::unique_ptr<render::Window> _window;
  std::unique_ptr<input::EventPump> _events;
  std::vector<core::Subscription> _listening;  // to _events, ended before it goes
  std::unique_ptr<input::ScriptedInput> _script;
  std::unique_ptr<render::RenderBackend> _backend;
  render::NullBackend* _nullBackend = nullptr;  // _backend, in a headless run
  render::TextureBank _textures;
  std::unique_ptr<render::SpriteRegistry> _sprites;
  std::unique_ptr<render::FontLibrary> _fonts;
  std::unique_ptr<render::Renderer> _renderer;
  std::unique_ptr<audio::AudioSystem> _audio;
  std::unique_ptr<ui::UiFrame> _ui;
  float2 _screen{0.0f};  // logical pixels, what the UI lays out on
  std::optional<std::int64_t> _frameLimit;
  std::int64_t _framesDrawn = 0;
  bool _screenshotSaved = false;
  bool _screenshotFailed = false;
};

}  // namespace host
