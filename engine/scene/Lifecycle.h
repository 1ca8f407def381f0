#pragma once
// The engine side of the component steps: which component runs which step when, the
// registry of components in creation order (the order every per-frame step follows), and the
// two-phase destruction (mark now, remove at the end of the frame).
#include <memory>
#include <vector>

namespace scene {

class Component;
class GameObject;
class Object;
struct ObjectHandle;

class Lifecycle {
 public:
  static void Register(Component& component);
  static void Unregister(Component& component);
  static void RegisterTree(GameObject& object);
  // Drops the holes that removed components left; only between frames.
  static void Compact();
  static const std::vector<Component*>& Components();

  // Brings the tree's liveness up to date after a change of active flag, parent or scene,
  // running creation, enable and disable steps as needed.
  static void Refresh(GameObject& object);
  // Refreshes each of these that is still under `parent` (null: still a root).
  static void RefreshAll(const std::vector<std::shared_ptr<ObjectHandle>>& objects, const GameObject* parent);
  static std::vector<std::shared_ptr<ObjectHandle>> Handles(const std::vector<std::unique_ptr<GameObject>>& objects);
  static void Activate(Component& component);
  static void Disable(Component& component, bool objectGoingDown);

  static void Destroy(Object& object, float delay);
  static void MarkForDestroy(Object& object);
  static void TickDelayedDestroys();
  // Removes everything marked, running OnDisable and OnDestroy, until nothing is left marked.
  static void FlushDestroyed();

  // The per-frame steps, each over the registry in creation order.
  static void RunStart();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static void RunGUI();
  static void NotifyPause(bool paused);
  static void NotifyQuit();

  // True for a component the finders may return: not marked, on an active object of an
  // activated scene (its Awake may not have run yet while its scene is activating).
  static bool IsFindable(const Component& component);

 private:
  static void MarkTree(GameObject& object);
  static void RemoveNow(Object& object);
  static void RunEndSteps(Component& component);
  static void RunEndStepsInTree(GameObject& object);
  static bool Ticks(const Component& component);
  // Runs `call` on every running component, in creation order; components made meanwhile
  // wait for the next pass.
  template <class F>
  static void ForEachRunning(const char* step, F&& call);
};

}  // namespace scene
