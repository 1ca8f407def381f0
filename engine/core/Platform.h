#pragma once
// What the platform layer tells the game about the device: version, screen, orientation, and
// the application events (low memory, pause and resume, quit). The window or the headless
// driver sets the values and raises the events; the game reads and listens.
#include <string>

#include "engine/core/Action.h"

namespace core {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Platform {
 public:
  static const std::string& Version();
  static void SetVersion(std::string version);

  static int ScreenWidth();
  static int ScreenHeight();
  static void SetScreenSize(int width, int height);

  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);

  static Action<>& LowMemory();
  // True when the application goes to the background, false when it comes back.
  static Action<bool>& PauseChanged();
  // Raised once, after the last frame.
  static Action<>& Quitting();
};

}  // namespace core
