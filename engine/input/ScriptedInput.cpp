#include "engine/input/ScriptedInput.h"

namespace input {

ScriptedInput::ScriptedInput(InputDevices& devices) : _devices(devices) {
  // Connected from the start, so a driver can move it and a timeline's first stick input
  // is not also the gamepad's arrival.
  _devices.ConnectGamepad(InputTimeline::SCRIPTED_GAMEPAD);
}

ScriptedInput::~ScriptedInput() { _devices.DisconnectGamepad(InputTimeline::SCRIPTED_GAMEPAD); }

void ScriptedInput::Play(InputTimeline timeline) {
  _timeline = std::move(timeline);
  _next = 0;
}

void ScriptedInput::ReadFrame() {
  _devices.BeginFrame();
  ApplyFrame();
}

void ScriptedInput::ApplyFrame() {
  const auto& inputs = _timeline.Inputs();
  while (_next < inputs.size() && inputs[_next].frame <= _frame) inputs[_next++].apply(_devices);
  if (_driver) _driver(_frame, _devices);
  ++_frame;
}

}  // namespace input
