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
