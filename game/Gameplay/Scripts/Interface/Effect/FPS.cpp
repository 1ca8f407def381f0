#include "Gameplay/Scripts/Interface/Effect/FPS.h"

#include <string>

#include "engine/core/Saturating.h"
#include "engine/core/Time.h"

void FPS::Awake() { core::Time::SetTargetFrameRate(60); }

void FPS::Start() {
  style.size = 50.0f;
  style.color = float4(1.0f);
  style.bold = true;
  style.anchor = float2(0.0f);
}

int FPS::FramesPerSecond() {
  // The smoothed delta dwindles while time stands, so its inverse can outgrow an int.
  const float frame = core::Time::SmoothDeltaTime();
  return frame > 0.0f ? core::SaturatingInt(1.0f / frame) : 0;
}

void FPS::OnGUI() {
  if (_renderer) _renderer->DrawScreenText(std::to_string(FramesPerSecond()), {50.0f, 50.0f}, style);
}
