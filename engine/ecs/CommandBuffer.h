#pragma once
// Recorded structural changes, played back later at a fixed point of the frame.
//
// Entities made by a buffer (Instantiate, CreateEntity) are "deferred": handles that only the
// same buffer understands until playback, usable as targets of its later commands and inside
// component values it records (they are remapped when played back). Main-thread commands play
// first, in recording order; then parallel-writer commands by (sort key, recording order), so
// the result does not depend on how jobs were spread over threads. A command whose entity is
// gone, a second destroy, adding a component the entity has and removing one it lacks do
// nothing and are counted in World::IgnoredCommandCount.
#include <tbb/enumerable_thread_specific.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/CommandArena.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"

namespace ecs {

class World;

namespace detail {

inline constexpr uint32_t DEFERRED_VERSION = UINT32_MAX;

enum class CommandKind : uint8_t { CreateEntity, Instantiate, Destroy, SetParent, RemoveComponent, Apply };

// How a recorded value is applied to the world and released afterwards.
struct PayloadOps {
  bool (*apply)(World& world, Entity target, void* payload, const EntityRemap& remap);
  void (*destroy)(void* payload);
};

struct RecordedCommand {
  CommandKind kind;
  uint32_t typeId;
  int sortKey;
  Entity target;
  Entity other;
  void* payload;
  const PayloadOps* ops;
};

struct CommandStream {
  std::vector<RecordedCommand> commands;
  CommandArena arena;
  bool needsDestroy = false;

  void Clear();
};

class CommandBufferData {
 public:
  static constexpr int MAIN_THREAD_KEY = INT_MIN;

  CommandStream& MainStream() { return _main; }
  CommandStream& LocalStream() {
    _usedParallel.store(true, std::memory_order_relaxed);
    return _parallel.local();
  }
  // From job threads.
  Entity NewDeferredEntity() {
    return Entity{_nextDeferred.fetch_add(1, std::memory_order_relaxed), DEFERRED_VERSION};
  }
  // From the main thread, which never records while jobs run: no locked add needed.
  Entity NewDeferredEntityOnMainThread() {
    const uint32_t index = _nextDeferred.load(std::memory_order_relaxed);
    _nextDeferred.store(index + 1, std::memory_order_relaxed);
    return Entity{index, DEFERRED_VERSION};
  }

  void Playback(World& world);
  void Clear();

 private:
  void Execute(World& world, const RecordedCommand& command);
  Entity Resolve(Entity e) const;

  CommandStream _main;
  tbb::enumerable_thread_specific<CommandStream> _parallel;
  std::atomic<uint32_t> _nextDeferred{0};
  std::atomic<bool> _usedParallel{false};
  std::vector<Entity> _deferred;
  std::vector<const RecordedCommand*> _order;
};

template <class T>
struct CounterAdd {
  int T::*field;
  int delta;
};

template <class T>
void DestroyPayload(void* payload) {
  static_cast<T*>(payload)->~T();
}

template <class T>
bool ApplyAdd(World& world, Entity target, void* payload, const EntityRemap& remap);
template <class T>
bool ApplySet(World& world, Entity target, void* payload, const EntityRemap& remap);
template <class T>
bool ApplyCounter(World& world, Entity target, void* payload, const EntityRemap& remap);

// Values that need no destructor are not visited when a buffer is cleared.
template <class T>
inline constexpr void (*DESTROY_PAYLOAD)(void*) = std::is_trivially_destructible_v<T> ? nullptr : &DestroyPayload<T>;

template <class T>
inline constexpr PayloadOps ADD_OPS{&ApplyAdd<T>, DESTROY_PAYLOAD<T>};
template <class T>
inline constexpr PayloadOps SET_OPS{&ApplySet<T>, DESTROY_PAYLOAD<T>};
template <class T>
inline constexpr PayloadOps COUNTER_OPS{&ApplyCounter<T>, nullptr};

// Shared recording code of CommandBuffer and ParallelWriter.
struct Recorder {
  static void Push(CommandStream& s, CommandKind kind, int key, Entity target, Entity other = {},
                   uint32_t typeId = 0, void* payload = nullptr, const PayloadOps* ops = nullptr) {
    s.commands.push_back(RecordedCommand{kind, typeId, key, target, other, payload, ops});
  }

  template <class T, class P>
  static void PushValue(CommandStream& s, int key, Entity target, P&& value, const PayloadOps& ops) {
    using V = std::remove_cvref_t<P>;
    static_assert(alignof(V) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned component");
    void* memory = s.arena.Allocate(sizeof(V), alignof(V));
    V* stored = new (memory) V(std::forward<P>(value));
    if (ops.destroy != nullptr) s.needsDestroy = true;
    Push(s, CommandKind::Apply, key, target, {}, ComponentTypeId<T>(), stored, &ops);
  }

  static Entity Instantiate(CommandStream& s, int key, Entity deferred, Entity prefab) {
    Push(s, CommandKind::Instantiate, key, deferred, prefab);
    return deferred;
  }
  static Entity CreateEntity(CommandStream& s, int key, Entity deferred) {
    Push(s, CommandKind::CreateEntity, key, deferred);
    return deferred;
  }
};

}  // namespace detail

// Records from several job threads at once; each command carries the caller's sort key.
class ParallelWriter {
 public:
  explicit ParallelWriter(detail::CommandBufferData* data) : _data(data) {}

  Entity Instantiate(int sortKey, Entity prefab) const {
    return detail::Recorder::Instantiate(_data->LocalStream(), sortKey, _data->NewDeferredEntity(), prefab);
  }
  Entity CreateEntity(int sortKey) const {
    return detail::Recorder::CreateEntity(_data->LocalStream(), sortKey, _data->NewDeferredEntity());
  }
  void DestroyEntity(int sortKey, Entity e) const {
    detail::Recorder::Push(_data->LocalStream(), detail::CommandKind::Destroy, sortKey, e);
  }
  void SetParent(int sortKey, Entity child, Entity parent) const {
    detail::Recorder::Push(_data->LocalStream(), detail::CommandKind::SetParent, sortKey, child, parent);
  }
  template <class T>
  void AddComponent(int sortKey, Entity e, T value = T{}) const {
    detail::Recorder::PushValue<T>(_data->LocalStream(), sortKey, e, std::move(value), detail::ADD_OPS<T>);
  }
  template <class T>
  void SetComponent(int sortKey, Entity e, T value) const {
    detail::Recorder::PushValue<T>(_data->LocalStream(), sortKey, e, std::move(value), detail::SET_OPS<T>);
  }
  template <class T>
  void RemoveComponent(int sortKey, Entity e) const {
    detail::Recorder::Push(_data->LocalStream(), detail::CommandKind::RemoveComponent, sortKey, e, {},
                           ComponentTypeId<T>());
  }
  // Adds delta to one int field of e's T when played back; several writers never lose a step.
  template <class T>
  void AddToCounter(int sortKey, Entity e, int T::*field, int delta) const {
    detail::Recorder::PushValue<T>(_data->LocalStream(), sortKey, e, detail::CounterAdd<T>{field, delta},
                                   detail::COUNTER_OPS<T>);
  }

 private:
  detail::CommandBufferData* _data;
};

// A handle to a buffer owned by a command-buffer system; cheap to copy. Main thread only.
class CommandBuffer {
 public:
  explicit CommandBuffer(detail::CommandBufferData* data) : _data(data) {}

  Entity Instantiate(Entity prefab) {
    return detail::Recorder::Instantiate(Main(), KEY, _data->NewDeferredEntityOnMainThread(), prefab);
  }
  Entity CreateEntity() { return detail::Recorder::CreateEntity(Main(), KEY, _data->NewDeferredEntityOnMainThread()); }
  void DestroyEntity(Entity e) { detail::Recorder::Push(Main(), detail::CommandKind::Destroy, KEY, e); }
  void SetParent(Entity child, Entity parent) {
    detail::Recorder::Push(Main(), detail::CommandKind::SetParent, KEY, child, parent);
  }
  template <class T>
  void AddComponent(Entity e, T value = T{}) {
    detail::Recorder::PushValue<T>(Main(), KEY, e, std::move(value), detail::ADD_OPS<T>);
  }
  template <class T>
  void SetComponent(Entity e, T value) {
    detail::Recorder::PushValue<T>(Main(), KEY, e, std::move(value), detail::SET_OPS<T>);
  }
  template <class T>
  void RemoveComponent(Entity e) {
    detail::Recorder::Push(Main(), detail::CommandKind::RemoveComponent, KEY, e, {}, ComponentTypeId<T>());
  }
  template <class T>
  void AddToCounter(Entity e, int T::*field, int delta) {
    detail::Recorder::PushValue<T>(Main(), KEY, e, detail::CounterAdd<T>{field, delta}, detail::COUNTER_OPS<T>);
  }

  ParallelWriter AsParallelWriter() const { return ParallelWriter(_data); }

 private:
  static constexpr int KEY = detail::CommandBufferData::MAIN_THREAD_KEY;
  detail::CommandStream& Main() { return _data->MainStream(); }

  detail::CommandBufferData* _data;
};

}  // namespace ecs
