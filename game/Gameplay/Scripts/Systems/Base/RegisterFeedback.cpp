// Combat feedback: damage numbers, sounds, the player's vibration, small grow and spin effects.
//   Files    Systems/Base/SomethingElseSystem; Interface/Manager/SoundManager, DamageTextManager
//            (scene components, added by the gameplay scene)
//   Systems  SomethingElseSystem  simulation group  writes a temporary buffer played at once
//   Tests    tests/game/Feedback, tests/game/Weapons/KniveFeedbackTest
#include "Gameplay/Scripts/Systems/Base/RegisterFeedback.h"

#include "Gameplay/Scripts/Systems/Base/SomethingElseSystem.h"
#include "engine/ecs/SystemRegistry.h"

void RegisterFeedback() { ecs::SystemRegistry::Instance().Add<SomethingElseSystem>(); }
