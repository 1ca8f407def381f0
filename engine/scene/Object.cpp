#include "engine/scene/Object.h"

namespace scene {
namespace {
// Counts across contexts, so an id kept from an earlier one never names a newer object.
int nextInstanceId = 1;
}

Object::Object() : _instanceId(nextInstanceId++), _handle(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { _handle->object = nullptr; }

}  // namespace scene
