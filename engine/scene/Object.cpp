#include "engine/scene/Object.h"

namespace scene {
namespace {
int nextInstanceId = 1;
}

Object::Object() : _instanceId(nextInstanceId++), _handle(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { _handle->object = nullptr; }

}  // namespace scene
