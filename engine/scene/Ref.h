#pragma once
// A reference to a scene object or component that reads as empty once its target is
// destroyed or marked for destruction. Hold a Ref, never a raw pointer, across frames.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

#include "engine/scene/Object.h"

namespace scene {

class RefRemap;

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _handle(target ? target->Handle() : nullptr) {}
  Ref(T& target) : _handle(target.Handle()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : _handle(other._handle) {}

  T* Get() const {
    if (!_handle || !_handle->object || _handle->object->IsMarkedForDestroy()) return nullptr;
    return static_cast<T*>(_handle->object);
  }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  // Two Refs are equal when they name the same object (even once it is gone).
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _handle == other._handle;
  }
  void Reset() { _handle.reset(); }

 private:
  template <class U>
  friend class Ref;
  friend class RefRemap;

  T& Checked() const {
    T* target = Get();
    if (!target) throw std::logic_error("empty Ref: the object was destroyed or never set");
    return *target;
  }

  std::shared_ptr<ObjectHandle> _handle;
};

// Points Refs that name objects inside a copied hierarchy at the matching copies.
class RefRemap {
 public:
  void Add(const Object& original, Object& copy) { _copies[&original] = &copy; }

  template <class T>
  void operator()(Ref<T>& ref) const {
    if (!ref._handle || !ref._handle->object) return;
    auto it = _copies.find(ref._handle->object);
    if (it != _copies.end()) ref._handle = it->second->Handle();
  }

 private:
  std::unordered_map<const Object*, Object*> _copies;
};

}  // namespace scene
