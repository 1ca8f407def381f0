/*
 * Marks an entity as a blade by adding its component, with nothing read from the scene.
 */
#include "Gameplay/Scripts/Authoring/Skill/KniveAuthoring.h"

#include "Gameplay/Scripts/Components/KniveProperties.h"

KniveAuthoring KniveAuthoring::Read(const core::DataReader& data) {
  // {} passes; a number or string fails.
  if (!data.IsObject()) data.Fail("expected an object");
  return {};
}

void KniveBaker::Bake(const KniveAuthoring&, ecs::BakeContext& context) const {
  KniveProperties knive;
  knive.isActive = true;
  context.AddComponent(knive);
}
