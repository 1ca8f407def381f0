#pragma once
// A command buffer that its owner plays back whenever it likes, for a system that must see its
// own structural changes land before the next system runs. Playback empties it.
#include "engine/ecs/CommandBuffer.h"

namespace ecs {

class TemporaryCommandBuffer {
 public:
  CommandBuffer Recorder() { return CommandBuffer(&_data); }
  void Playback(World& world) { _data.Playback(world); }

 private:
  detail::CommandBufferData _data;
};

}  // namespace ecs
