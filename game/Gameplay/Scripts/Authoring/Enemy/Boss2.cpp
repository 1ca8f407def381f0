/*
 * Carries the boss's stats and shot path from scene data to Bake, which resolves the path to a
 * template entity and adds the components.
 */
#include "Gameplay/Scripts/Authoring/Enemy/Boss2.h"

#include "Gameplay/Scripts/Components/Boss2Properties.h"

Boss2 Boss2::Read(const core::DataReader& data) { return Boss2{BossStats::Read(data), data["bullet"]}; }

void Boss2Baker::Bake(const Boss2& authoring, ecs::BakeContext& context) const {
  Boss2Properties properties;
  properties.damage = authoring.stats.damage;
  properties.bullet = context.GetTemplate(authoring.bullet);
  context.AddComponent(properties);
  authoring.stats.Bake(context);
}
