/*
 * Hands out copies of a template and takes them back for reuse. Spawn creates the template's pool
 * on first use, then takes the oldest queued copy that still exists or makes a new one. Despawn
 * finds the owning pool by the copy's instance id, deactivates the copy and queues it again; an
 * object that no pool owns is destroyed. The pools sit in one static map keyed by the template's
 * instance id.
 */
#include "Framework/CommonFeatures/SimplePool.h"

#include <utility>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObjects.h"

namespace {

// A new context (a test's) has no pools.
const core::ContextReset poolsReset(&SimplePool::ClearPool);

}  // namespace

SimplePool::Pool::Pool(const scene::GameObject& prefab, int /*initialQty*/)
    : _prefab(const_cast<scene::GameObject*>(&prefab)) {}

scene::GameObject& SimplePool::Pool::Make(float3 position, quaternion rotation, scene::GameObject* parent) {
  scene::GameObject& object = scene::Instantiate(*_prefab, position, rotation, parent);
  // A template named "Coin" gives "Coin (1)", then "Coin (2)"; a number is not reused within a
  // pool.
  object.SetName(_prefab->Name() + " (" + std::to_string(_nextId++) + ")");
  // This id is what lets OwnerOf recognise the copy later.
  MemberIDs.insert(object.InstanceId());
  return object;
}

scene::GameObject& SimplePool::Pool::Spawn(float3 position, quaternion rotation) {
  scene::GameObject* object = nullptr;
  // A queued copy may have gone with its scene: skip it.
  while (!object && !_inactive.empty()) {
    object = _inactive.front().Get();
    _inactive.pop();
  }
  if (!object) object = &Make(position, rotation, nullptr);
  // Placed before activation, so code that runs on activation sees the new position. Other state,
  // such as the tag, stays from the last use.
  object->transform.localPosition = position;
  object->transform.localRotation = rotation;
  object->SetActive(true);
  return *object;
}

void SimplePool::Pool::Despawn(scene::GameObject& object) {
  // Already back in the queue: not queued twice.
  if (!object.ActiveSelf()) return;
  object.SetActive(false);
  _inactive.push(&object);
}

void SimplePool::Pool::Preload(int qty, scene::GameObject* newParent) {
  for (int i = 0; i < qty; ++i) {
    scene::GameObject& object = Make(float3(0.0f), math::IdentityRotation(), newParent);
    object.SetActive(false);
    _inactive.push(&object);
  }
}

// std::queue cannot erase from the middle, so the queue is rebuilt in the same order without the
// object.
void SimplePool::Pool::Unqueue(const scene::GameObject& object) {
  std::queue<scene::Ref<scene::GameObject>> kept;
  for (; !_inactive.empty(); _inactive.pop()) {
    if (_inactive.front().Get() != &object) kept.push(_inactive.front());
  }
  _inactive = std::move(kept);
}

void SimplePool::Init(const scene::GameObject* prefab, int qty) {
  if (!_pools) _pools = std::make_unique<std::unordered_map<int, Pool>>();
  // An existing pool is kept with its queue and ids, so a repeated call changes nothing.
  if (prefab && !_pools->contains(prefab->InstanceId())) _pools->emplace(prefab->InstanceId(), Pool(*prefab, qty));
}

SimplePool::Pool* SimplePool::PoolOf(const scene::GameObject& prefab) {
  if (!_pools) return nullptr;
  auto it = _pools->find(prefab.InstanceId());
  return it == _pools->end() ? nullptr : &it->second;
}

std::vector<scene::GameObject*> SimplePool::Preload(const scene::GameObject& prefab, int qty,
                                                    scene::GameObject* newParent) {
  Init(&prefab, qty);
  std::vector<scene::GameObject*> made;
  for (int i = 0; i < qty; ++i) {
    scene::GameObject& object = Spawn(prefab);
    if (newParent) object.SetParent(newParent);
    made.push_back(&object);
  }
  // Runs only after all the spawns; otherwise each Spawn could take back the copy just queued.
  // With two live copies queued and qty 3, the loop above reuses two and makes one.
  for (scene::GameObject* object : made) Despawn(*object);
  return made;
}

void SimplePool::PoolPreLoad(const scene::GameObject& prefab, int qty, scene::GameObject* newParent) {
  // Makes qty new copies whatever is already queued, unlike Preload.
  Init(&prefab, 1);
  PoolOf(prefab)->Preload(qty, newParent);
}

scene::GameObject& SimplePool::Spawn(const scene::GameObject& prefab, float3 position, quaternion rotation) {
  Init(&prefab, DEFAULT_POOL_SIZE);
  return PoolOf(prefab)->Spawn(position, rotation);
}

scene::GameObject& SimplePool::Spawn(const scene::GameObject& prefab, const std::string& tag, float3 position,
                                     quaternion rotation) {
  scene::GameObject& object = Spawn(prefab, position, rotation);
  object.SetTag(tag);
  return object;
}

scene::GameObject& SimplePool::Spawn(const scene::GameObject& prefab, scene::GameObject* parent, float3 position,
                                     quaternion rotation) {
  scene::GameObject& object = Spawn(prefab, position, rotation);
  object.SetParent(parent);
  return object;
}

scene::GameObject& SimplePool::Spawn(const scene::GameObject& prefab) {
  return Spawn(prefab, float3(0.0f), math::IdentityRotation());
}

void SimplePool::Despawn(scene::GameObject& object) { Despawn(object, nullptr); }

SimplePool::Pool* SimplePool::OwnerOf(const scene::GameObject& object) {
  if (!_pools) return nullptr;
  for (auto& [id, pool] : *_pools) {
    if (pool.Owns(object)) return &pool;
  }
  return nullptr;
}

void SimplePool::Despawn(scene::GameObject& object, scene::GameObject* parent) {
  if (!_pools) _pools = std::make_unique<std::unordered_map<int, Pool>>();
  if (Pool* pool = OwnerOf(object)) {
    if (parent) object.SetParent(parent);
    pool->Despawn(object);
    return;
  }
  core::Log::Info("Object '{}' wasn't spawned from a pool. Destroying it instead.", object.Name());
  scene::Destroy(object);
}

void SimplePool::Unqueue(const scene::GameObject& object) {
  if (Pool* pool = OwnerOf(object)) pool->Unqueue(object);
}

int SimplePool::GetStackCount(const scene::GameObject* prefab) {
  // The count includes queued copies that have gone with their scene, until Spawn reaches and
  // drops them.
  const Pool* pool = prefab ? PoolOf(*prefab) : nullptr;
  return pool ? pool->QueuedCount() : 0;
}

void SimplePool::ClearPool() {
  // The member ids go too, so a copy still in the scene is destroyed, not queued, when it is
  // despawned later.
  if (_pools) _pools->clear();
}
