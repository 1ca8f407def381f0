// Animation: frame-by-frame sprites and trails.
//   Files    Authoring/AnimationFBFAuthoring, Authoring/TrailAuthoring, Components/AnimationFBF*,
//            Systems/Base/AnimationFBFSystem; the engine's render bakers
//   Systems  AnimationFBFSystem  simulation group  writes the end-simulation buffer
//   Tests    tests/game/Animation, tests/game/Components/AnimationFBF*
#include "Gameplay/Scripts/Systems/Base/RegisterAnimation.h"

#include "Gameplay/Scripts/Authoring/AnimationFBFAuthoring.h"
#include "Gameplay/Scripts/Authoring/TrailAuthoring.h"
#include "Gameplay/Scripts/Systems/Base/AnimationFBFSystem.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/render/RenderBakers.h"

void RegisterAnimation() {
  ecs::SystemRegistry::Instance().Add<AnimationFBFSystem>();
  ecs::BakerRegistry::Instance().Add<AnimationFBFBaker>("AnimationFBF");
  ecs::BakerRegistry::Instance().Add<TrailBaker>("Trail");
  render::RegisterRenderBakers();
}
