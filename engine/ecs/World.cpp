/*
 * Stores entities as versioned slots and component values in per-type pools, with a mask per slot
 * recording which pools hold a value for it. Structural calls change pool and mask together, so a
 * lookup tests the mask before it touches a pool. Update re-sorts the systems when some were
 * added, then runs them group by group; Dispose takes the systems down before the data they use.
 */
#include "engine/ecs/World.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/SystemSorter.h"
#include "engine/ecs/Transform.h"

namespace ecs {

// Sized for the whole range of type ids up front, so an id indexes _pools directly; GetPool fills
// an entry on first use.
World::World(std::string name) : _name(std::move(name)), _pools(MAX_COMPONENT_TYPES) {
  GetPool<Prefab>();
  GetPool<Disabled>();
  GetPool<Parent>();
  GetPool<Child>();
  _parentId = ComponentTypeId<Parent>();
  _childId = ComponentTypeId<Child>();
  _beginSimulation = &AddSystem<BeginSimulationCommandBufferSystem>();
  _endSimulation = &AddSystem<EndSimulationCommandBufferSystem>();
}

World::~World() { Dispose(); }

Entity World::CreateEntity() {
  uint32_t index;
  if (!_freeSlots.empty()) {
    // The version was already changed when the slot was freed, so a handle to its last entity does
    // not match the new one.
    index = _freeSlots.back();
    _freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(_slots.size());
    _slots.emplace_back();
    _masks.emplace_back();
  }
  _slots[index].alive = true;
  ++_liveCount;
  return Entity{index, _slots[index].version};
}

bool World::DestroyEntity(Entity e) {
  if (!Exists(e)) return false;
  // Only the root needs detaching, and first, while its Parent can still be read; descendants go
  // together with the lists that name them.
  DetachFromParent(e);
  DestroyTree(e);
  return true;
}

void World::DestroyTree(Entity e) {
  ComponentMask& mask = _masks[e.index];
  if (mask.Test(_childId)) {
    Child* child = &static_cast<Pool<Child>*>(_pools[_childId].get())->Get(e);
    // Moved out so the loop holds no reference into the Child pool while the recursion removes
    // components from that same pool.
    const std::vector<Entity> children = std::move(child->children);
    for (Entity c : children) {
      if (Exists(c)) DestroyTree(c);
    }
  }
  mask.ForEach([&](uint32_t id) { _pools[id]->Remove(e); });
  mask.Clear();
  Slot& slot = _slots[e.index];
  slot.alive = false;
  // Skip the version that marks a command buffer's deferred handles, and 0 (null).
  slot.version = slot.version + 1 >= detail::DEFERRED_VERSION ? 1 : slot.version + 1;
  _freeSlots.push_back(e.index);
  --_liveCount;
}

void World::DetachFromParent(Entity child) {
  if (!_masks[child.index].Test(_parentId)) return;
  const Entity p = GetComponent<Parent>(child).value;
  (void)RemoveComponent<Parent>(child);  // there: tested above
  Child* list = TryGetComponent<Child>(p);
  if (list == nullptr) return;
  std::erase(list->children, child);
  if (list->children.empty()) (void)RemoveComponent<Child>(p);  // there: found above
}

bool World::IsAncestorOrSelf(Entity ancestor, Entity e) {
  // Climbs the Parent links from e until it meets ancestor, a root or a parent that no longer
  // exists.
  for (Entity at = e; Exists(at);) {
    if (at == ancestor) return true;
    const Parent* parent = TryGetComponent<Parent>(at);
    if (parent == nullptr) return false;
    at = parent->value;
  }
  return false;
}

void World::AppendChild(Entity parent, Entity child) {
  (void)AddComponent<Child>(parent);  // false when it has children already
  GetComponent<Child>(parent).children.push_back(child);
}

bool World::SetParent(Entity child, Entity parent) {
  if (!Exists(child)) return false;
  // Checked before anything is detached, so a refusal leaves the old link in place. With A the
  // parent of B, putting A under B climbs from B to A and is refused; so is A under itself.
  if (!parent.IsNull() && (!Exists(parent) || IsAncestorOrSelf(child, parent))) return false;
  DetachFromParent(child);
  if (parent.IsNull()) return true;
  (void)AddComponent<Parent>(child, Parent{parent});  // none: detached above
  AppendChild(parent, child);
  return true;
}

void World::CollectGroup(Entity root, std::vector<Entity>& out) {
  out.clear();
  out.push_back(root);
  // Breadth-first: out grows while it is walked, hence the index instead of iterators. The root
  // stays at position 0, which Instantiate relies on.
  for (size_t i = 0; i < out.size(); ++i) {
    if (const Child* child = TryGetComponent<Child>(out[i])) {
      for (Entity c : child->children) {
        if (Exists(c)) out.push_back(c);
      }
    }
  }
}

namespace {

struct GroupRemap {
  const std::vector<Entity>* from;
  const std::vector<Entity>* to;

  static Entity Map(const void* context, Entity e) {
    const auto* self = static_cast<const GroupRemap*>(context);
    for (size_t i = 0; i < self->from->size(); ++i) {
      if ((*self->from)[i] == e) return (*self->to)[i];
    }
    return e;
  }
};

}  // namespace

Entity World::Instantiate(Entity prefab) {
  if (!Exists(prefab)) return Entity::Null();
  CollectGroup(prefab, _groupScratch);
  _copyScratch.clear();
  // All copies exist before any value is copied, so an entity field can be pointed at any of them;
  // equal positions in the two lists pair source and copy.
  for (size_t i = 0; i < _groupScratch.size(); ++i) _copyScratch.push_back(CreateEntity());

  const uint32_t prefabId = ComponentTypeId<Prefab>();
  for (size_t i = 0; i < _groupScratch.size(); ++i) {
    const Entity from = _groupScratch[i];
    const Entity to = _copyScratch[i];
    ComponentMask mask = _masks[from.index];
    // Cleared on each member, root or descendant, so the copies are not hidden as templates;
    // Disabled is kept.
    mask.Reset(prefabId);
    mask.ForEach([&](uint32_t id) { _pools[id]->CopyValue(from, to); });
    _masks[to.index] = mask;
  }

  const GroupRemap context{&_groupScratch, &_copyScratch};
  const EntityRemap remap{&context, &GroupRemap::Map};
  // With root 5 and child 6 copied to 9 and 10, the Child list [6] becomes [10] and Parent 5
  // becomes 9, while a field naming 20 is unchanged.
  for (const Entity to : _copyScratch) {
    _masks[to.index].ForEach([&](uint32_t id) {
      if (_pools[id]->StoresEntities()) _pools[id]->RemapEntities(to, remap);
    });
  }
  // A copy of an entity that has a parent becomes that parent's child too.
  const Entity root = _copyScratch.front();
  if (const Parent* parent = TryGetComponent<Parent>(root)) {
    if (Exists(parent->value)) {
      AppendChild(parent->value, root);
    } else {
      (void)RemoveComponent<Parent>(root);  // there: read above
    }
  }
  return root;
}

bool World::RemoveComponent(Entity e, uint32_t typeId) {
  if (!Exists(e) || !_masks[e.index].Test(typeId)) return false;
  _pools[typeId]->Remove(e);
  _masks[e.index].Reset(typeId);
  return true;
}

bool World::HasLiveEntityWith(uint32_t typeId) const {
  const PoolBase* pool = _pools[typeId].get();
  if (pool == nullptr) return false;
  // Asking for one of the hiding tags itself finds the entities that carry it.
  ComponentMask hidden;
  hidden.Set(ComponentTypeId<Prefab>());
  hidden.Set(ComponentTypeId<Disabled>());
  hidden.Reset(typeId);
  for (const Entity e : pool->Entities()) {
    if (!_masks[e.index].Intersects(hidden)) return true;
  }
  return false;
}

void World::AdoptSystem(std::unique_ptr<System> system, std::type_index type) {
  if (_disposed) throw std::logic_error("world " + _name + " is disposed");
  if (_systemsByType.contains(type)) {
    throw std::logic_error("system " + detail::Demangle(type.name()) + " added twice to " + _name);
  }
  System* raw = system.get();
  // Filled in before OnCreate runs, because World() dereferences it.
  raw->_world = this;
  _systems.push_back(std::move(system));
  _systemsByType.emplace(type, raw);
  try {
    raw->OnCreate();
  } catch (...) {
    // A system that could not be made (its world lacks what it needs) is not left half made.
    _systemsByType.erase(type);
    _systems.pop_back();
    throw;
  }
  // The lists are rebuilt at the start of the next Update, so a system added during a frame first
  // runs in the following one.
  _orderDirty = true;
}

void World::SortSystems() {
  SystemSorter sorter(_systems);
  _initialization = sorter.Sorted(SystemGroup::Initialization, nullptr);
  _simulation = sorter.Sorted(SystemGroup::Simulation, nullptr);
  const Order before = Order::BeforePhysics;
  const Order physics = Order::Physics;
  const Order after = Order::AfterPhysics;
  _fixedBefore = sorter.Sorted(SystemGroup::FixedStep, &before);
  _fixedPhysics = sorter.Sorted(SystemGroup::FixedStep, &physics);
  _fixedAfter = sorter.Sorted(SystemGroup::FixedStep, &after);
  // Reached only if no sort threw, so a cycle is reported again at the next Update.
  _orderDirty = false;
}

void World::RunSystems(const std::vector<System*>& systems) {
  if (_systemObserver != nullptr) {
    RunSystemsObserved(systems);
    return;
  }
  for (System* system : systems) system->Update();
}

void World::RunSystemsObserved(const std::vector<System*>& systems) {
  using Clock = std::chrono::steady_clock;
  for (System* system : systems) {
    const Clock::time_point start = Clock::now();
    system->Update();
    _systemObserver->Updated(*system, std::chrono::duration<double>(Clock::now() - start).count());
  }
}

void World::Update(float scaledDelta) {
  // Negative and NaN deltas both fail the comparison and become 0.
  const float delta = scaledDelta > 0.0f ? scaledDelta : 0.0f;
  Update(delta, _fixedStepper.Advance(delta));
}

void World::Update(float scaledDelta, int fixedSteps) {
  if (_disposed) throw std::logic_error("world " + _name + " is disposed");
  if (_orderDirty) SortSystems();
  const float delta = scaledDelta > 0.0f ? scaledDelta : 0.0f;

  _deltaTime = delta;
  RunSystems(_initialization);
  // Runs before the fixed steps, so changes that initialization systems recorded for this playback
  // are in place for them.
  _beginSimulation->Playback();

  _fixedStepsLastUpdate = fixedSteps;
  // DeltaTime() reads this member, so it holds the fixed step during the loop and is put back to
  // the frame's delta before the simulation group.
  _deltaTime = FIXED_DELTA;
  for (int step = 0; step < _fixedStepsLastUpdate; ++step) {
    RunSystems(_fixedBefore);
    RunSystems(_fixedPhysics);
    RunSystems(_fixedAfter);
  }

  _deltaTime = delta;
  RunSystems(_simulation);
  _endSimulation->Playback();
}

void World::Dispose() {
  if (_disposed) return;
  // All systems stop before the first OnDestroy, so OnStopRunning can still reach the other
  // systems and the entities.
  for (auto& system : _systems) system->Stop();
  for (auto it = _systems.rbegin(); it != _systems.rend(); ++it) (*it)->OnDestroy();
  _disposed = true;
  _initialization.clear();
  _simulation.clear();
  _fixedBefore.clear();
  _fixedPhysics.clear();
  _fixedAfter.clear();
  _systemsByType.clear();
  // Systems go before the pools are cleared, so their destructors still run with component data
  // present.
  _systems.clear();
  for (auto& pool : _pools) {
    if (pool) pool->Clear();
  }
  _slots.clear();
  _masks.clear();
  _freeSlots.clear();
  _liveCount = 0;
  _singletons.clear();
}

void World::CountIgnoredCommand(const char* what) {
  ++_ignoredCommands;
  core::Log::Debug("world {}: ignored {}", _name, what);
}

}  // namespace ecs
