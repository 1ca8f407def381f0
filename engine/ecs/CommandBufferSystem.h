#pragma once
// Owners of command buffers. The world plays back every buffer of the begin-simulation system
// at the start of the simulation group and of the end-simulation system at its end, in the
// order the buffers were created. A buffer created during playback waits for the next one.
// Make a new buffer for each update: a handle is spent once its buffer has been played back.
#include <memory>
#include <vector>

#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"
#include "engine/ecs/World.h"

namespace ecs {

class CommandBufferSystem : public System {
 public:
  CommandBufferSystem() { UpdateManually(); }

  CommandBuffer CreateCommandBuffer();
  void Playback();
  void OnDestroy() override;

 private:
  std::vector<std::unique_ptr<detail::CommandBufferData>> _pending;
  std::vector<std::unique_ptr<detail::CommandBufferData>> _spare;
};

class BeginSimulationCommandBufferSystem final : public CommandBufferSystem {};
class EndSimulationCommandBufferSystem final : public CommandBufferSystem {};

}  // namespace ecs
