#pragma once
// One pool per template: a first-in-first-out queue of inactive copies, and the ids of every
// copy it made, so a despawned object finds its own pool. Copies are ordinary scene objects:
// a scene change destroys them, and the pool then skips them and makes new ones.
#include <cstddef>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class SimplePool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  static void Init(const scene::GameObject* prefab, int qty = DEFAULT_POOL_SIZE);
  static std::vector<scene::GameObject*> Preload(const scene::GameObject& prefab, int qty = 1,
                                                 scene::GameObject* newParent = nullptr);
  static void PoolPreLoad(const scene::GameObject& prefab, int qty, scene::GameObject* newParent = nullptr);

  static scene::GameObject& Spawn(const scene::GameObject& prefab, float3 position, quaternion rotation);
  static scene::GameObject& Spawn(const scene::GameObject& prefab, const std::string& tag, float3 position,
                                  quaternion rotation);
  static scene::GameObject& Spawn(const scene::GameObject& prefab, scene::GameObject* parent, float3 position,
                                  quaternion rotation);
  static scene::GameObject& Spawn(const scene::GameObject& prefab);
  // The same shapes over a component template: each returns the spawned copy's T.
  template <class T>
  static T& Spawn(const T& prefab, float3 position = float3(0.0f), quaternion rotation = math::IdentityRotation()) {
    return *Spawn(prefab.GetGameObject(), position, rotation).template GetComponent<T>();
  }
  template <class T>
  static T& Spawn(const T& prefab, const std::string& tag, float3 position, quaternion rotation) {
    return *Spawn(prefab.GetGameObject(), tag, position, rotation).template GetComponent<T>();
  }
  template <class T>
  static T& Spawn(const T& prefab, scene::GameObject* parent, float3 position, quaternion rotation) {
    return *Spawn(prefab.GetGameObject(), parent, position, rotation).template GetComponent<T>();
  }

  static void Despawn(scene::GameObject& object);
  static void Despawn(scene::GameObject& object, scene::GameObject* parent);
  // Takes a pooled object out of its queue, for one made active again by hand.
  static void Unqueue(const scene::GameObject& object);
  static int GetStackCount(const scene::GameObject* prefab);
  // Forgets every pool; the objects themselves are left alone.
  static void ClearPool();

 private:
  class Pool {
   public:
    Pool(const scene::GameObject& prefab, int initialQty);
    scene::GameObject& Spawn(float3 position, quaternion rotation);
    void Despawn(scene::GameObject& object);
    void Preload(int qty, scene::GameObject* newParent);
    void Unqueue(const scene::GameObject& object);
    bool Owns(const scene::GameObject& object) const { return MemberIDs.contains(object.InstanceId()); }
    int QueuedCount() const { return static_cast<int>(_inactive.size()); }

   private:
    scene::GameObject& Make(float3 position, quaternion rotation, scene::GameObject* parent);

    int _nextId = 1;
    std::queue<scene::Ref<scene::GameObject>> _inactive;
    std::unordered_set<int> MemberIDs;
    scene::Ref<scene::GameObject> _prefab;
  };

  static Pool* PoolOf(const scene::GameObject& prefab);
  static Pool* OwnerOf(const scene::GameObject& object);

  static inline std::unique_ptr<std::unordered_map<int, Pool>> _pools;
};
