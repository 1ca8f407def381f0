/*
 * Spins the knife ring and builds its blades' records. LayOut computes the slots once for the
 * whole ring and BladeRecord computes them for a single blade; both fill the record through
 * RecordAt, so the two paths agree for the same index and count.
 */
#include "Gameplay/Scripts/Components/Aspects/KniveHolderAspect.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "Gameplay/Scripts/Others/QLMCaculate.h"
#include "engine/ecs/Query.h"

KniveHolderAspect KniveHolderAspect::Find(ecs::World& world) {
  const ecs::Entity e = world.Query<KniveHolderProperties, ecs::LocalTransform>().SingletonEntity();
  return KniveHolderAspect{e, &world.GetComponent<ecs::LocalTransform>(e),
                           &world.GetComponent<KniveHolderProperties>(e)};
}

void KniveHolderAspect::Rotate(float deltaTime) {
  // Multiplying on the right turns the holder about its own Z axis, by 270 degrees per second.
  transform->rotation = transform->rotation * math::RotateZ(SPIN_RATE * glm::pi<float>() * deltaTime);
}

KniveProperties KniveHolderAspect::BladeRecord(int32_t i, int32_t count, float playerDamage, bool isActive) const {
  const std::vector<float3> slots = QLMCaculate::GetPositionListAround(float3(0.0f), RING_RADIUS, count);
  // The index is unchecked: i must lie in [0, count).
  return RecordAt(slots[static_cast<size_t>(i)], playerDamage, isActive);
}

KniveProperties KniveHolderAspect::RecordAt(float3 slot, float playerDamage, bool isActive) const {
  KniveProperties record;
  record.standPos = slot;
  // The angle of the vector from slot to centre: slot (1, 0) gives a half turn.
  record.rotate = math::RotateZ(std::atan2(-slot.y, -slot.x));
  // The product is stored, so this record does not follow later changes to either factor.
  record.damage = properties->damage * playerDamage;
  record.size = properties->size;
  record.isActive = isActive;
  return record;
}

void KniveHolderAspect::LayOut(const std::vector<ecs::Entity>& blades, float playerDamage, bool isActive,
                               ecs::CommandBuffer& ecb) const {
  const int32_t count = static_cast<int32_t>(blades.size());
  const std::vector<float3> slots = QLMCaculate::GetPositionListAround(float3(0.0f), RING_RADIUS, count);
  for (size_t i = 0; i < blades.size(); ++i) ecb.SetComponent(blades[i], RecordAt(slots[i], playerDamage, isActive));
}
