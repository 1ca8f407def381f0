#pragma once
// Base of everything that lives in a scene (game objects and their components). Each object
// has an instance id that is never reused, and a shared handle that Ref<T> holds: the handle
// forgets the object when it is destroyed, so a Ref never dangles.
#include <memory>

namespace scene {

class Object;

struct ObjectHandle {
  Object* object = nullptr;
};

class Object {
 public:
  virtual ~Object();

  int InstanceId() const { return _instanceId; }
  // Destroy marks at once and removes at the end of the frame; marked objects read as absent.
  bool IsMarkedForDestroy() const { return _marked; }
  const std::shared_ptr<ObjectHandle>& Handle() const { return _handle; }

 protected:
  Object();
  // A copy is a new object: it gets its own id and handle.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

 private:
  friend class Lifecycle;

  int _instanceId;
  std::shared_ptr<ObjectHandle> _handle;
  bool _marked = false;
};

}  // namespace scene
