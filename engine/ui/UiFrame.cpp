#include "engine/ui/UiFrame.h"

namespace ui {

void UiFrame::HandleInput(const input::InputDevices& devices, float2 screen, const render::Camera& camera) {
  _pointers.Read(devices);
  _layout.Run(screen, camera);
  _events.Process(_layout, _pointers.Pointers(), _pointers.Navigation());
  for (const std::string& name : devices.NamedPresses()) _events.PressNamed(_layout, name);
}

void UiFrame::Draw(render::Renderer& renderer, float2 screen, float outputScale) {
  _layout.Run(screen, renderer.MainCamera());
  _batcher.Submit(_layout, renderer, outputScale);
}

}  // namespace ui
