#include "Gameplay/Scripts/Systems/Base/RegisterFeedback.h"

#include "Gameplay/Scripts/Systems/Base/SomethingElseSystem.h"
#include "engine/ecs/SystemRegistry.h"

void RegisterFeedback() { ecs::SystemRegistry::Instance().Add<SomethingElseSystem>(); }
