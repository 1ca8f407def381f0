/*
 * Carries the boss's stats and three template paths from scene data to Bake, which resolves each
 * path to an entity.
 */
#include "Gameplay/Scripts/Authoring/Enemy/Boss3.h"

#include "Gameplay/Scripts/Components/Boss3Properties.h"

Boss3 Boss3::Read(const core::DataReader& data) {
  return Boss3{BossStats::Read(data), data["bullet"], data["kniveHolder"], data["knive"]};
}

void Boss3Baker::Bake(const Boss3& authoring, ecs::BakeContext& context) const {
  Boss3Properties properties;
  properties.damage = authoring.stats.damage;
  properties.bullet = context.GetTemplate(authoring.bullet);
  properties.kniveHolder = context.GetTemplate(authoring.kniveHolder);
  properties.knive = context.GetTemplate(authoring.knive);
  context.AddComponent(properties);
  // This adds no damage, which is why damage is copied into properties above.
  authoring.stats.Bake(context);
}
