#pragma once
// A render backend that keeps the batches of the last frame, to see what was drawn and in what order.
#include "engine/render/RenderBackend.h"

namespace support {

class RecordingBackend final : public render::RenderBackend {
 public:
  void Clear(float4) override {}
  void Draw(const render::BatchList& batches, const render::TextureBank&) override { last = batches; }
  void Present() override {}

  render::BatchList last;
};

}  // namespace support
