#pragma once
// The UI's two steps in a frame, for the host: after the devices are read, lay the canvases out
// and route the input to the controls (a frame without input skips both); after the world is
// drawn, lay out again (the frame's updates may have moved things) and draw. Headless runs draw
// nothing.
//
//   ui::UiFrame ui(windowToLogical);
//   ui.HandleInput(devices, screen, renderer.MainCamera());   // clicks run their handlers here
//   ...                                                        // scene and world update
//   ui.Draw(renderer, screen, window.OutputScale());          // after the world's sprites
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerReader.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiLayout.h"

namespace ui {

class UiFrame {
 public:
  explicit UiFrame(PointerReader::ToScreen toScreen = {}) : _pointers(std::move(toScreen)) {}

  void HandleInput(const input::InputDevices& devices, float2 screen, const render::Camera& camera);
  // outputScale: device pixels per logical pixel, which texts are rasterised for.
  void Draw(render::Renderer& renderer, float2 screen, float outputScale = 1.0f);

  EventSystem& Events() { return _events; }
  const UiLayout& Layout() const { return _layout; }

 private:
  UiLayout _layout;
  EventSystem _events;
  PointerReader _pointers;
  UiBatcher _batcher;
};

}  // namespace ui
