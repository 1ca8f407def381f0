/*
 * Holds the device values and the application's events in one State that belongs to the current
 * Context, with static accessors over it. Setters only store: none of them raises an event, so
 * whoever sets a value also raises what listeners need.
 */
#include "engine/core/Platform.h"

#include "engine/core/Context.h"

namespace core {
namespace {

// A phone held upright; the window replaces this with its own size.
constexpr int DEFAULT_WIDTH = 1080;
constexpr int DEFAULT_HEIGHT = 1920;

struct State {
  std::string version = "0.0.0";
  int width = DEFAULT_WIDTH;
  int height = DEFAULT_HEIGHT;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  Action<> lowMemory;
  Action<bool> pauseChanged;
  Action<> quitting;
};

State& TheState() { return Context::Current().Get<State>(); }

}  // namespace

const std::string& Platform::Version() { return TheState().version; }
void Platform::SetVersion(std::string version) { TheState().version = std::move(version); }
int Platform::ScreenWidth() { return TheState().width; }
int Platform::ScreenHeight() { return TheState().height; }
// Leaves the orientation alone: after a change to 1920 by 1080 it is still Portrait until
// SetOrientation is called.
void Platform::SetScreenSize(int width, int height) {
  TheState().width = width;
  TheState().height = height;
}
ScreenOrientation Platform::Orientation() { return TheState().orientation; }
void Platform::SetOrientation(ScreenOrientation orientation) { TheState().orientation = orientation; }
Action<>& Platform::LowMemory() { return TheState().lowMemory; }
Action<bool>& Platform::PauseChanged() { return TheState().pauseChanged; }
Action<>& Platform::Quitting() { return TheState().quitting; }

}  // namespace core
