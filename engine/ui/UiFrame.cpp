#include "engine/ui/UiFrame.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/FocusMark.h"

namespace ui {

void UiFrame::HandleInput(const input::InputDevices& devices, float2 screen, const render::Camera& camera) {
  _pointers.Read(devices);
  // Canvases made this frame fit the screen the layout would have been given.
  Canvas::SetLastScreen(screen);
  // Laid out only for input to route: nothing else reads this layout, and Draw lays out for
  // itself. Most frames have none, and a headless run never draws.
  const NavigationInput& navigation = _pointers.Navigation();
  if (_pointers.Pointers().empty() && !navigation.move && !navigation.submit && devices.NamedPresses().empty()) return;
  _layout.Run(screen, camera);
  _events.Process(_layout, _pointers.Pointers(), _pointers.Navigation());
  for (const std::string& name : devices.NamedPresses()) _events.PressNamed(_layout, name);
}

void UiFrame::Draw(render::Renderer& renderer, float2 screen, float outputScale) {
  _layout.Run(screen, renderer.MainCamera());
  _batcher.Submit(_layout, renderer, outputScale);
  // A box that opened since the last input shows its first control selected at once.
  _events.KeepSelectionReachable(_layout);
  DrawFocusMark(_layout, _events.Selected(), renderer);
}

}  // namespace ui
