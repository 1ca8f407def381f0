/*
 * Decides which component runs which step, and carries out deferred destruction. Refresh works out
 * whether the objects of a tree are live and passes their components to Activate or Disable.
 * Activate queues the first Start, RunStart delivers it, and from then on the per-frame passes
 * reach the component through the registry. MarkForDestroy queues a handle; FlushDestroyed later
 * runs the end steps and removes the object. The awoken, enabled and started flags change before
 * the step they stand for, because a step may call back into this code.
 */
#include "engine/scene/Lifecycle.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace scene {
namespace {

// A failing step is logged and the frame goes on, as for any other outside failure.
template <class F>
void Guarded(Component& component, const char* step, F&& call) {
  // An Awake or Start that throws still counts as delivered and is not tried again, since its flag
  // was set beforehand.
  try {
    call();
  } catch (const std::exception& e) {
    core::Log::Error("{} of {} on '{}' failed: {}", step, core::TypeName(typeid(component)),
                     component.GetGameObject().Name(), e.what());
  }
}

bool InActivatedScene(const GameObject& object) {
  return object.GetScene() != nullptr && object.GetScene()->IsActivated();
}

}  // namespace

void Lifecycle::Register(Component& component) {
  // A second registration keeps the first slot, so moving an object to another parent does not
  // change its components' place in the update order.
  if (component._registryIndex != Component::NOT_REGISTERED) return;
  auto& components = TheRuntime().components;
  component._registryIndex = components.size();
  components.push_back(&component);
}

void Lifecycle::Unregister(Component& component) {
  if (component._registryIndex == Component::NOT_REGISTERED) return;
  Runtime& runtime = TheRuntime();
  // One registered while another context was current is not in this context's list.
  auto& components = runtime.components;
  if (component._registryIndex < components.size() && components[component._registryIndex] == &component) {
    // The slot is emptied, not erased: erasing would shift the later entries, so their stored
    // indices would be wrong and a running ForEachRunning would skip one.
    components[component._registryIndex] = nullptr;
    runtime.componentsHaveHoles = true;
  }
  component._registryIndex = Component::NOT_REGISTERED;
}

void Lifecycle::RegisterTree(GameObject& object) {
  for (auto& component : object._components) Register(*component);
  for (auto& child : object._children) RegisterTree(*child);
}

void Lifecycle::Compact() {
  Runtime& runtime = TheRuntime();
  if (!runtime.componentsHaveHoles) return;
  // [A, null, C] becomes [A, C] and C's index goes from 2 to 1. Without the renumbering,
  // Unregister(C) would fail its slot check and leave the pointer in the list.
  std::erase(runtime.components, nullptr);
  for (std::size_t i = 0; i < runtime.components.size(); ++i) runtime.components[i]->_registryIndex = i;
  runtime.componentsHaveHoles = false;
}

const std::vector<Component*>& Lifecycle::Components() { return TheRuntime().components; }

void Lifecycle::Refresh(GameObject& object) {
  const bool parentActive = object._parent == nullptr || object._parent->_activeInHierarchy;
  object._activeInHierarchy = object._activeSelf && parentActive;
  const bool live = object._activeInHierarchy && InActivatedScene(object);
  const bool wasLive = object._live;
  // Stored before any step so that a nested Refresh compares against it. If the first component's
  // Awake calls SetActive(false), the nested call sets this to false, and the loop below ends
  // before it wakes the second component.
  object._live = live;
  if (live != wasLive) {
    // A step may switch the object off again; stop handing out steps once it has.
    for (std::size_t i = 0; i < object._components.size() && object._live == live; ++i) {
      Component& component = *object._components[i];
      if (live) {
        Activate(component);
      } else {
        Disable(component, true);
      }
    }
  }
  // Children are visited even when this object's liveness is unchanged, because _activeInHierarchy
  // can change without it, as in a scene that is not activated yet.
  RefreshAll(Handles(object._children), &object);
}

std::vector<std::shared_ptr<ObjectHandle>> Lifecycle::Handles(const std::vector<std::unique_ptr<GameObject>>& objects) {
  std::vector<std::shared_ptr<ObjectHandle>> handles;
  handles.reserve(objects.size());
  for (const auto& object : objects) handles.push_back(object->Handle());
  return handles;
}

void Lifecycle::RefreshAll(const std::vector<std::shared_ptr<ObjectHandle>>& objects, const GameObject* parent) {
  // A step may move objects (a kept-across-loads object leaves its scene in its Awake), so
  // walk a snapshot and skip whatever has gone elsewhere.
  for (const auto& handle : objects) {
    auto* object = static_cast<GameObject*>(handle->object);
    if (object && object->_parent == parent) Refresh(*object);
  }
}

// Awake runs even on a disabled component; OnEnable and Start wait until it is enabled. A repeated
// call delivers no step twice, which Refresh needs: a component added by an Awake is activated at
// once and then reached again by the loop.
void Lifecycle::Activate(Component& component) {
  if (component.IsMarkedForDestroy() || component._diedInCreation) return;
  const bool creating = !component._awoken;
  if (creating) {
    component._awoken = true;
    Guarded(component, "Awake", [&] { component.Awake(); });
    if (component.IsMarkedForDestroy()) {
      component._diedInCreation = true;
      return;
    }
  }
  // Tested after Awake, which may have disabled the component or deactivated its object.
  if (!component._gameObject->_live || !component._enabled) return;
  if (!component._enableDelivered) {
    component._enableDelivered = true;
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    // Only a death during creation cancels the end steps. A component destroyed in a later
    // OnEnable still gets OnDisable and OnDestroy.
    if (creating && component.IsMarkedForDestroy()) {
      component._diedInCreation = true;
      return;
    }
  }
  if (!component._started && !component._startQueued) {
    component._startQueued = true;
    TheRuntime().pendingStart.push_back(component.Handle());
  }
}

void Lifecycle::Disable(Component& component, bool objectGoingDown) {
  // Routines stop with their object, not with their component.
  if (objectGoingDown) component.StopAllRoutines();
  // Pairs OnDisable with a delivered OnEnable: a component never enabled, or already disabled,
  // gets none.
  if (!component._enableDelivered) return;
  component._enableDelivered = false;
  Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

void Lifecycle::Destroy(Object& object, float delay) {
  if (delay > 0.0f) {
    TheRuntime().delayedDestroys.push_back({object.Handle(), delay});
    return;
  }
  MarkForDestroy(object);
}

void Lifecycle::MarkForDestroy(Object& object) {
  if (object._marked) return;
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    // A template's root sits in no parent's or scene's list that RemoveNow could take it from. A
    // child inside a template can be destroyed as usual.
    if (gameObject->IsTemplate() && gameObject->Parent() == nullptr) {
      core::Log::Error("'{}' is a template and cannot be destroyed", gameObject->Name());
      return;
    }
    MarkTree(*gameObject);
  } else {
    auto& component = static_cast<Component&>(object);
    component._marked = true;
    component.StopAllRoutines();
  }
  // For an object only the top of the tree is queued; its marked descendants go with it.
  TheRuntime().destroyQueue.push_back(object.Handle());
}

void Lifecycle::MarkTree(GameObject& object) {
  object._marked = true;
  for (auto& component : object._components) {
    component->_marked = true;
    component->StopAllRoutines();
  }
  for (auto& child : object._children) MarkTree(*child);
}

void Lifecycle::TickDelayedDestroys() {
  auto& delayed = TheRuntime().delayedDestroys;
  std::vector<std::shared_ptr<ObjectHandle>> due;
  for (auto& d : delayed) {
    d.remaining -= core::Time::DeltaTime();
    // With a delay of 0.05 and frames of 0.02, the remainder goes 0.03, 0.01, -0.01, so the object
    // is marked on the third tick. Marking waits until the list has been walked and pruned.
    if (d.remaining <= 0.0f && d.target->object) due.push_back(d.target);
  }
  std::erase_if(delayed, [](const Runtime::DelayedDestroy& d) { return d.remaining <= 0.0f || !d.target->object; });
  for (auto& handle : due) {
    if (handle->object) MarkForDestroy(*handle->object);
  }
}

void Lifecycle::FlushDestroyed() {
  auto& queue = TheRuntime().destroyQueue;
  while (!queue.empty()) {
    std::vector<std::shared_ptr<ObjectHandle>> batch;
    // An OnDisable or OnDestroy may destroy further objects. They land in the emptied queue and
    // are handled by the next turn of the loop, not during the walk over this batch.
    batch.swap(queue);
    for (auto& handle : batch) {
      // The handle is empty when the object already went with its parent earlier in the flush.
      if (handle->object) RemoveNow(*handle->object);
    }
  }
}

void Lifecycle::RemoveNow(Object& object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    // The end steps run while the tree is still attached and whole, so an OnDestroy can still
    // reach its parent and siblings.
    RunEndStepsInTree(*gameObject);
    // Destroyed here when the detached tree goes out of scope.
    gameObject->Detach();
    return;
  }
  auto& component = static_cast<Component&>(object);
  RunEndSteps(component);
  auto& owned = component._gameObject->_components;
  std::erase_if(owned, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void Lifecycle::RunEndSteps(Component& component) {
  if (component._diedInCreation) return;
  Disable(component, true);
  // A component whose object never went live had no Awake and so gets no OnDestroy.
  if (component._awoken) {
    component._awoken = false;
    Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
  }
}

void Lifecycle::RunEndStepsInTree(GameObject& object) {
  // Walked by index with the size read anew, since an end step may add components or children and
  // reallocate these lists.
  for (std::size_t i = 0; i < object._components.size(); ++i) RunEndSteps(*object._components[i]);
  for (std::size_t i = 0; i < object._children.size(); ++i) RunEndStepsInTree(*object._children[i]);
}

bool Lifecycle::Ticks(const Component& component) {
  // Requiring _started keeps the per-frame steps from a component whose Start has not run yet.
  return component._started && component._enabled && component._gameObject->_live && !component._marked;
}

bool Lifecycle::IsFindable(const Component& component) {
  const GameObject& object = *component._gameObject;
  // Unlike Ticks, this does not ask for the component to be enabled or started.
  return !component._marked && object._activeInHierarchy && InActivatedScene(object);
}

void Lifecycle::RunStart() {
  // Components created by a Start also start before this frame's updates.
  auto& pending = TheRuntime().pendingStart;
  // Starts follow the order in which components were queued by Activate, which can differ from
  // registry order when an older object is activated late.
  while (!pending.empty()) {
    std::vector<std::shared_ptr<ObjectHandle>> batch;
    batch.swap(pending);
    for (auto& handle : batch) {
      auto* component = static_cast<Component*>(handle->object);
      if (!component || component->_marked || component->_started) continue;
      if (!component->_enabled || !component->_gameObject->_live) {
        // Starts once it is enabled again.
        component->_startQueued = false;
        continue;
      }
      component->_started = true;
      Guarded(*component, "Start", [&] { component->Start(); });
    }
  }
}

template <class F>
void Lifecycle::ForEachRunning(const char* step, F&& call) {
  auto& components = TheRuntime().components;
  // Fixed before the pass: with 3 entries, a component added by an Update lands at index 3 and is
  // not visited. Indexing also survives the list's reallocation, and Ticks is asked just before
  // each call, so one disabled earlier in the pass is skipped.
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components[i];
    if (component && Ticks(*component)) Guarded(*component, step, [&] { call(*component); });
  }
}

void Lifecycle::RunFixedUpdate() {
  ForEachRunning("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}
void Lifecycle::RunUpdate() {
  ForEachRunning("Update", [](Component& c) { c.Update(); });
}
void Lifecycle::RunLateUpdate() {
  ForEachRunning("LateUpdate", [](Component& c) { c.LateUpdate(); });
}
void Lifecycle::RunGUI() {
  ForEachRunning("OnGUI", [](Component& c) { c.OnGUI(); });
}
// Reaches only components that tick; one that is disabled at that moment is not told later.
void Lifecycle::NotifyPause(bool paused) {
  ForEachRunning("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}
void Lifecycle::NotifyQuit() {
  ForEachRunning("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace scene
