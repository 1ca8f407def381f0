/*
 * Turns the charging boss's scene data into components. Read keeps the stats and the raw warning
 * object; Bake makes that object an entity of its own, parents it to the boss and leaves it
 * disabled, then lets BossStats add the shared unit components.
 */
#include "Gameplay/Scripts/Authoring/Enemy/Boss1.h"

#include "Gameplay/Scripts/Components/Boss1Properties.h"
#include "engine/ecs/Tags.h"

Boss1 Boss1::Read(const core::DataReader& data) {
  const core::DataReader warning = data["attackRangeWarning"];
  // A path string or a number is refused here, before Bake hands the value to BakeObject.
  if (!warning.IsObject()) warning.Fail("expected the warning object");
  return Boss1{BossStats::Read(data), warning};
}

void Boss1Baker::Bake(const Boss1& authoring, ecs::BakeContext& context) const {
  const ecs::Entity boss = context.GetEntity();
  Boss1Properties properties;
  properties.damage = authoring.stats.damage;
  properties.attackRangeWarning = context.BakeObject(authoring.attackRangeWarning);
  ecs::World& world = context.World();
  (void)world.SetParent(properties.attackRangeWarning, boss);  // just baked, so no loop
  // A warning showing before the wind-up would point nowhere in particular.
  if (!world.HasComponent<ecs::Disabled>(properties.attackRangeWarning)) {
    // Added only when missing, since the warning may already have been baked as disabled.
    context.AddComponent(properties.attackRangeWarning, ecs::Disabled{});
  }
  context.AddComponent(properties);
  authoring.stats.Bake(context);
}
