/*
 * Steps each entity that has both a sprite holder and animation state. ApplyRequest first settles
 * which entry plays, then AdvanceFrame shows a frame once the frame timer has run out and reports
 * whether it was the entry's last. The two meet only in AnimationFBFProperties: a restart zeroes
 * the frame index and timer, so the order lets a new entry appear without waiting out the old
 * frame.
 */
#include "Gameplay/Scripts/Systems/Base/AnimationFBFSystem.h"

#include <optional>

#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/AnimationFBFSpriteHolder.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/Query.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void Restart(AnimationFBFProperties& anim, int animNo) {
  anim.animNo = animNo;
  anim.countFrame = 0;
  anim.countTime = 0.0f;
}

void ApplyRequest(AnimationFBFProperties& anim, const AnimationFBFSpriteHolder& holder, float dt) {
  switch (anim.isChange) {
    case AnimationFBFProperties::TEMP_REQUESTED:
    case AnimationFBFProperties::CHANGE_REQUESTED: {
      // The request is spent before the lookup. A temporary one therefore enters TEMP_RUNNING even
      // when its name is unknown, and entry 0 is restarted when its timer ends.
      anim.isChange = anim.isChange == AnimationFBFProperties::TEMP_REQUESTED
                          ? AnimationFBFProperties::TEMP_RUNNING
                          : AnimationFBFProperties::NO_REQUEST;
      // An unknown name is spent without touching the picture.
      const int found = holder.FindAnim(anim.animName);
      if (found >= 0) Restart(anim, found);
      break;
    }
    case AnimationFBFProperties::TEMP_RUNNING:
      // With 0.5 seconds requested and a delta of 0.25, two updates lower the timer to 0 and the
      // third falls back to entry 0.
      if (anim.countTimeTempAnim > 0.0f) {
        anim.countTimeTempAnim -= dt;
      } else {
        anim.isChange = AnimationFBFProperties::NO_REQUEST;
        anim.animName = collections::FixedString32();
        Restart(anim, 0);
      }
      break;
    default:
      break;
  }
}

// True when the frame just shown was the entry's last.
bool AdvanceFrame(AnimationFBFProperties& anim, const AnimationFBFSpriteHolder& holder,
                  render::SpriteRenderer* renderer, float dt) {
  if (anim.countTime > 0.0f) {
    anim.countTime -= dt;
    return false;
  }
  // Baked entries are checked at load; an entry or state made some other way that does not fit
  // (no frames, no frame rate, an index outside the lists) stands still.
  const AnimationFBFSpriteHolder::Entries& entries = *holder.animationData;
  if (anim.animNo < 0 || anim.animNo >= static_cast<int>(entries.size())) return false;
  const AnimationFBFData& entry = entries[static_cast<std::size_t>(anim.animNo)];
  const int frameCount = static_cast<int>(entry.frames.size());
  if (entry.framePerSec <= 0 || anim.countFrame < 0 || anim.countFrame >= frameCount) return false;

  // Without a renderer the frames still advance, so an effect still reaches its end and is
  // destroyed.
  if (renderer != nullptr) renderer->sprite = entry.frames[static_cast<std::size_t>(anim.countFrame)];
  anim.countFrame += 1;
  const bool wasLast = anim.countFrame >= frameCount;
  // An entry that does not loop steps back onto its last frame: with four frames the index goes 3,
  // 4, 3. That frame is then shown again each period, and wasLast is true each time.
  if (wasLast) anim.countFrame = entry.isLoop ? 0 : anim.countFrame - 1;
  anim.countTime = 1.0f / static_cast<float>(entry.framePerSec);
  return wasLast;
}

}  // namespace

void AnimationFBFSystem::OnUpdate() {
  const float dt = DeltaTime();
  ecs::World& world = World();
  auto& endSimulation = world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>();
  std::optional<ecs::CommandBuffer> endBuffer;  // made only in updates that destroy something
  world.Query<const AnimationFBFSpriteHolder, AnimationFBFProperties>().ForEach(
      [&](ecs::Entity e, const AnimationFBFSpriteHolder& holder, AnimationFBFProperties& anim) {
        ApplyRequest(anim, holder, dt);
        const bool shownLast = AdvanceFrame(anim, holder, world.TryGetComponent<render::SpriteRenderer>(e), dt);
        if (!shownLast || !anim.isEffect) return;
        if (!endBuffer) endBuffer = endSimulation.CreateCommandBuffer();
        // Recording the destruction leaves the entity in place while ForEach is still walking the
        // query.
        endBuffer->DestroyEntity(e);
      });
}
