/*
 * Moves buffers between _pending and _spare, so a played buffer is reused along with the blocks
 * its arena kept.
 */
#include "engine/ecs/CommandBufferSystem.h"

namespace ecs {

CommandBuffer CommandBufferSystem::CreateCommandBuffer() {
  if (_spare.empty()) {
    _pending.push_back(std::make_unique<detail::CommandBufferData>());
  } else {
    _pending.push_back(std::move(_spare.back()));
    _spare.pop_back();
  }
  return CommandBuffer(_pending.back().get());
}

void CommandBufferSystem::Playback() {
  std::vector<std::unique_ptr<detail::CommandBufferData>> buffers;
  // A buffer created while these play lands in the emptied _pending, not in the vector being
  // walked.
  buffers.swap(_pending);
  for (auto& buffer : buffers) {
    buffer->Playback(World());
    _spare.push_back(std::move(buffer));
  }
}

void CommandBufferSystem::OnDestroy() {
  // Drops the commands unplayed, but still runs the destructors of their recorded values.
  for (auto& buffer : _pending) buffer->Clear();
  _pending.clear();
  _spare.clear();
}

}  // namespace ecs
