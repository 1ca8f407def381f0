/*
 * Replays recorded commands on the world, turning deferred handles into real entities as it goes.
 * Playback makes a table with one slot per handle given out and puts the commands in order;
 * Execute fills a slot when its creating command runs, and later commands reach that entity
 * through Resolve. Clear then empties the streams and restarts the handle count, so the buffer can
 * record again.
 */
#include "engine/ecs/CommandBuffer.h"

#include <algorithm>

#include "engine/ecs/World.h"

namespace ecs::detail {

void CommandStream::Clear() {
  if (needsDestroy) {
    for (const RecordedCommand& command : commands) {
      // Payloads were built in raw arena bytes, so their destructors must run here, before Reset
      // lets that memory be handed out again.
      if (command.ops != nullptr && command.ops->destroy != nullptr) command.ops->destroy(command.payload);
    }
    needsDestroy = false;
  }
  commands.clear();
  arena.Reset();
}

void CommandBufferData::Clear() {
  _main.Clear();
  for (CommandStream& stream : _parallel) stream.Clear();
  _nextDeferred.store(0, std::memory_order_relaxed);
  _usedParallel.store(false, std::memory_order_relaxed);
}

Entity CommandBufferData::Resolve(Entity e) const {
  if (e.version != DEFERRED_VERSION) return e;
  // Null until the creating command has played, and for an index past the table.
  return e.index < _deferred.size() ? _deferred[e.index] : Entity::Null();
}

void CommandBufferData::Playback(World& world) {
  _deferred.assign(_nextDeferred.load(std::memory_order_relaxed), Entity::Null());
  if (!_usedParallel.load(std::memory_order_relaxed)) {
    for (const RecordedCommand& command : _main.commands) Execute(world, command);
  } else {
    _order.clear();
    // The main stream goes in first and its key is INT_MIN, so the stable sort keeps it ahead even
    // of parallel commands with that same key.
    for (const RecordedCommand& command : _main.commands) _order.push_back(&command);
    for (CommandStream& stream : _parallel) {
      for (const RecordedCommand& command : stream.commands) _order.push_back(&command);
    }
    // Each sort key is recorded by one job instance, so within a key the stream order is the
    // recording order; the stable sort keeps it.
    std::stable_sort(_order.begin(), _order.end(),
                     [](const RecordedCommand* a, const RecordedCommand* b) { return a->sortKey < b->sortKey; });
    for (const RecordedCommand* command : _order) Execute(world, *command);
  }
  Clear();
}

void CommandBufferData::Execute(World& world, const RecordedCommand& command) {
  const Entity target = Resolve(command.target);
  switch (command.kind) {
    case CommandKind::CreateEntity:
      _deferred[command.target.index] = world.CreateEntity();
      return;
    case CommandKind::Instantiate: {
      const Entity copy = world.Instantiate(Resolve(command.other));
      if (copy.IsNull()) world.CountIgnoredCommand("instantiate of a missing template");
      // Stored even when null, so later commands on this handle resolve to null too.
      _deferred[command.target.index] = copy;
      return;
    }
    case CommandKind::Destroy:
      if (!world.DestroyEntity(target)) world.CountIgnoredCommand("destroy of a missing entity");
      return;
    case CommandKind::SetParent: {
      const Entity parent = Resolve(command.other);
      // Tells a parent that resolved to null from one recorded as null; only the latter is passed
      // on to SetParent.
      const bool lostParent = parent.IsNull() && !command.other.IsNull();
      if (lostParent || !world.SetParent(target, parent)) world.CountIgnoredCommand("parent link");
      return;
    }
    case CommandKind::RemoveComponent:
      if (!world.RemoveComponent(target, command.typeId)) world.CountIgnoredCommand("remove of a missing component");
      return;
    case CommandKind::Apply: {
      const EntityRemap remap{this, [](const void* self, Entity e) {
                                return static_cast<const CommandBufferData*>(self)->Resolve(e);
                              }};
      if (!command.ops->apply(world, target, command.payload, remap)) world.CountIgnoredCommand("component command");
      return;
    }
  }
}

}  // namespace ecs::detail
