/*
 * Sets up the boss once, records its spinning blade ring in the command buffer, and removes that
 * ring when the boss is destroyed.
 */
#include "Gameplay/Scripts/Systems/Boss/Boss3System.h"

#include <cmath>
#include <vector>

#include "Gameplay/Scripts/Tags/FollowPlayerTag.h"
#include "Gameplay/Scripts/Tags/RotateTag.h"

void Boss3System::Initialise(Boss3Aspect& boss, ecs::CommandBuffer& ecb) {
  Boss3Properties& properties = boss.BossProperties();
  // Runs on every living step, so this flag is what keeps a second ring from being made.
  if (properties.isInit) return;
  properties.isInit = true;
  boss.LockRotation();
  CreateBladeRing(boss, ecb);
  boss.countStandTime(Boss3Aspect::FIRST_WALK_TIME);
}

void Boss3System::CreateBladeRing(const Boss3Aspect& boss, ecs::CommandBuffer& ecb) const {
  const Boss3Properties& properties = boss.BossProperties();
  // The holder exists only after playback, so its components and blades must be recorded in this
  // same buffer.
  const ecs::Entity holder = ecb.Instantiate(properties.kniveHolder);
  ecb.SetComponent(holder, ecs::LocalTransform::FromPosition(boss.Position()));
  ecb.AddComponent(holder, RotateTag{});
  ecb.AddComponent(holder, FollowPlayerTag{boss.Entity});

  const std::vector<float3> points = QLMCaculate::GetPositionListAround(float3(0.0f), RING_RADIUS, RING_BLADES);
  for (const float3 p : points) {
    const ecs::Entity blade = ecb.Instantiate(properties.knive);
    ecb.SetParent(blade, holder);
    ecb.SetComponent(blade, EnemyStraightBulletProperties{properties.damage, -1.0f, 0.0f, float3(0.0f)});
    // For p = (0, 5), atan2(-5, -0) is -90 degrees, and adding 90 gives 0, so +Y keeps pointing
    // up, away from the centre.
    const float degrees = std::atan2(-p.y, -p.x) * math::RAD_TO_DEG + 90.0f;
    ecb.SetComponent(blade, ecs::LocalTransform{p, math::RotateZ(degrees * math::DEG_TO_RAD), 1.0f});
  }
}

void Boss3System::OnDestroyRecorded(Boss3Aspect& boss, ecs::CommandBuffer& ecb) {
  // The ring is found by what it follows; destroying a holder takes its blades with it.
  World().Query<FollowPlayerTag>().With<RotateTag>().ForEach([&](ecs::Entity holder, FollowPlayerTag& follow) {
    // Other spinning followers may match the query, so only holders that follow this boss go.
    if (follow.followEntity == boss.Entity) ecb.DestroyEntity(holder);
  });
}
