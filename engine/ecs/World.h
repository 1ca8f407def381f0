#pragma once
// The entity world: entity slots, one component pool per type, the systems and the frame.
//
// Structural changes made here directly are for the main thread outside jobs (loading, tests,
// playback); game code makes them through command buffers. Reading and writing component values
// of distinct entities from jobs is safe as long as no structural change runs meanwhile.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FixedStepper.h"
#include "engine/core/Time.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/ComponentPool.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Tags.h"

namespace ecs {

template <class... Ts>
class Query;
class BeginSimulationCommandBufferSystem;
class EndSimulationCommandBufferSystem;

// Told how long each system's update took; for profiling, off (null) in the game.
class SystemObserver {
 public:
  virtual ~SystemObserver() = default;
  virtual void Updated(const System& system, double seconds) = 0;
};

class World {
 public:
  static constexpr float FIXED_DELTA = core::Time::FIXED_DELTA;

  explicit World(std::string name);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const std::string& Name() const { return _name; }

  // --- entities
  Entity CreateEntity();
  bool Exists(Entity e) const {
    return e.index < _slots.size() && _slots[e.index].alive && _slots[e.index].version == e.version;
  }
  // Destroys e and, through their Child lists, all its descendants. False if e does not exist.
  [[nodiscard]] bool DestroyEntity(Entity e);
  // Copies the template and its descendants (without Prefab) and points entity fields that
  // referred inside the group at the copies. Null if the template does not exist.
  Entity Instantiate(Entity prefab);
  // Makes child a child of parent (Null: no parent), keeping both Child lists up to date.
  // False when either is missing or the link would make a loop.
  [[nodiscard]] bool SetParent(Entity child, Entity parent);
  uint32_t EntityCount() const { return _liveCount; }
  // Slots in index order, live or not; for walks over every entity.
  uint32_t SlotCount() const { return static_cast<uint32_t>(_slots.size()); }
  Entity EntityAtSlot(uint32_t index) const { return Entity{index, _slots[index].version}; }

  // --- components
  // The structural calls return false, changing nothing, when there was nothing to do: e is
  // gone, already has the T to add, or lacks the T to set or remove.
  template <class T>
  [[nodiscard]] bool AddComponent(Entity e, T value = T{}) {
    const uint32_t id = ComponentTypeId<T>();
    if (!Exists(e) || _masks[e.index].Test(id)) return false;
    GetPool<T>().Emplace(e, std::move(value));
    _masks[e.index].Set(id);
    return true;
  }
  template <class T>
  [[nodiscard]] bool SetComponent(Entity e, T value) {
    T* current = TryGetComponent<T>(e);
    if (current == nullptr) return false;
    *current = std::move(value);
    return true;
  }
  template <class T>
  [[nodiscard]] bool RemoveComponent(Entity e) {
    return RemoveComponent(e, ComponentTypeId<T>());
  }
  [[nodiscard]] bool RemoveComponent(Entity e, uint32_t typeId);
  template <class T>
  bool HasComponent(Entity e) const {
    return Exists(e) && _masks[e.index].Test(ComponentTypeId<T>());
  }
  // A `const T` reads the T.
  template <class T>
  [[nodiscard]] T* TryGetComponent(Entity e) {
    const uint32_t id = ComponentTypeId<T>();
    if (!Exists(e) || !_masks[e.index].Test(id)) return nullptr;
    return &static_cast<Pool<std::remove_cv_t<T>>*>(_pools[id].get())->Get(e);
  }
  // Throws when e does not exist or lacks T.
  template <class T>
  T& GetComponent(Entity e) {
    T* value = TryGetComponent<T>(e);
    if (value == nullptr) throw std::out_of_range("entity has no " + TypeName<T>());
    return *value;
  }

  template <class T>
  Pool<std::remove_cv_t<T>>& GetPool() {
    using Stored = std::remove_cv_t<T>;
    const uint32_t id = ComponentTypeId<T>();
    if (!_pools[id]) _pools[id] = std::make_unique<Pool<Stored>>();
    return *static_cast<Pool<Stored>*>(_pools[id].get());
  }
  PoolBase* FindPool(uint32_t typeId) const { return _pools[typeId].get(); }
  const ComponentMask& MaskOf(Entity e) const { return _masks[e.index]; }
  // A live entity with the type that is neither a template nor disabled.
  bool HasLiveEntityWith(uint32_t typeId) const;

  template <class... Ts>
  ecs::Query<Ts...> Query();

  // --- systems
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    AdoptSystem(std::move(system), typeid(T));
    return ref;
  }
  template <class T>
  [[nodiscard]] T* TryGetExistingSystem() const {
    auto it = _systemsByType.find(typeid(T));
    return it == _systemsByType.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& GetExistingSystem() const {
    T* system = TryGetExistingSystem<T>();
    if (system == nullptr) throw std::out_of_range("no system " + TypeName<T>() + " in world " + _name);
    return *system;
  }
  // In creation order.
  const std::vector<std::unique_ptr<System>>& Systems() const { return _systems; }

  // --- state of the whole world rather than of an entity (the main camera, say): one value per
  // type, made on first use, gone with the world. Main thread only.
  template <class T>
  T& Singleton() {
    std::shared_ptr<void>& value = _singletons[typeid(T)];
    if (!value) value = std::make_shared<T>();
    return *static_cast<T*>(value.get());
  }
  template <class T>
  [[nodiscard]] const T* TryGetSingleton() const {
    const auto it = _singletons.find(typeid(T));
    return it == _singletons.end() ? nullptr : static_cast<const T*>(it->second.get());
  }

  // --- the frame
  // One frame of the world: initialization group, begin-simulation playback, `fixedSteps` fixed
  // steps, other simulation systems, end-simulation playback. The frame loop's clock counts the
  // steps (core::Time::FixedStepsThisFrame).
  void Update(float scaledDelta, int fixedSteps);
  // For a world outside the frame loop (tests, tools): counts the fixed steps of its own frames.
  void Update(float scaledDelta);
  float DeltaTime() const { return _deltaTime; }
  // Fixed steps taken by the last Update.
  int FixedStepsLastUpdate() const { return _fixedStepsLastUpdate; }
  // Null stops the observing. The observer must outlive its use.
  void SetSystemObserver(SystemObserver* observer) { _systemObserver = observer; }

  // Stops running systems (OnStopRunning), destroys them (OnDestroy, newest first) and then
  // every entity. The world is unusable afterwards. Called by the destructor if needed.
  void Dispose();
  bool IsDisposed() const { return _disposed; }

  // Commands that found nothing to act on; diagnostics only.
  uint64_t IgnoredCommandCount() const { return _ignoredCommands; }
  void CountIgnoredCommand(const char* what);

 private:
  struct Slot {
    uint32_t version = 1;
    bool alive = false;
  };

  void AdoptSystem(std::unique_ptr<System> system, std::type_index type);
  void SortSystems();
  void RunSystems(const std::vector<System*>& systems);
  void RunSystemsObserved(const std::vector<System*>& systems);
  void DestroyTree(Entity e);
  void DetachFromParent(Entity child);
  void AppendChild(Entity parent, Entity child);
  bool IsAncestorOrSelf(Entity ancestor, Entity e);
  void CollectGroup(Entity root, std::vector<Entity>& out);

  std::string _name;
  std::vector<Slot> _slots;
  std::vector<ComponentMask> _masks;
  std::vector<uint32_t> _freeSlots;
  std::vector<std::unique_ptr<PoolBase>> _pools;
  uint32_t _liveCount = 0;
  uint32_t _parentId = 0;
  uint32_t _childId = 0;
  std::vector<Entity> _groupScratch;
  std::vector<Entity> _copyScratch;

  std::unordered_map<std::type_index, std::shared_ptr<void>> _singletons;
  std::vector<std::unique_ptr<System>> _systems;
  std::unordered_map<std::type_index, System*> _systemsByType;
  std::vector<System*> _initialization;
  std::vector<System*> _simulation;
  std::vector<System*> _fixedBefore;
  std::vector<System*> _fixedPhysics;
  std::vector<System*> _fixedAfter;
  bool _orderDirty = false;
  BeginSimulationCommandBufferSystem* _beginSimulation = nullptr;
  EndSimulationCommandBufferSystem* _endSimulation = nullptr;

  float _deltaTime = 0.0f;
  core::FixedStepper _fixedStepper;
  int _fixedStepsLastUpdate = 0;
  SystemObserver* _systemObserver = nullptr;
  uint64_t _ignoredCommands = 0;
  bool _disposed = false;
};

namespace detail {

template <class T>
bool ApplyAdd(World& world, Entity target, void* payload, const EntityRemap& remap) {
  T& value = *static_cast<T*>(payload);
  RemapEntityFields(value, remap);
  return world.AddComponent<T>(target, std::move(value));
}

template <class T>
bool ApplySet(World& world, Entity target, void* payload, const EntityRemap& remap) {
  T& value = *static_cast<T*>(payload);
  RemapEntityFields(value, remap);
  return world.SetComponent<T>(target, std::move(value));
}

template <class T>
bool ApplyCounter(World& world, Entity target, void* payload, const EntityRemap&) {
  const auto& add = *static_cast<CounterAdd<T>*>(payload);
  T* component = world.TryGetComponent<T>(target);
  if (component == nullptr) return false;
  component->*add.field += add.delta;
  return true;
}

}  // namespace detail

}  // namespace ecs
