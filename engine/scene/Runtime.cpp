/*
 * Ties teardown of the scene state to SceneLoop::Reset and finds that state through the current
 * context.
 */
#include "engine/scene/Runtime.h"

#include "engine/core/Context.h"
#include "engine/scene/SceneLoop.h"

namespace scene {

Runtime::~Runtime() { SceneLoop::Reset(); }

Runtime& TheRuntime() { return core::Context::Current().Get<Runtime>(); }

}  // namespace scene
