/*
 * Follows the camera in whole tile lengths. startPos holds the tile's place on the grid: Start
 * reads it from the transform, and each FixedUpdate writes it back, then moves it on.
 */
#include "Gameplay/Scripts/Interface/Other/ParallaxBackground.h"

#include "engine/ecs/DefaultWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace {

// One axis: the tile's start moves by a whole length once the camera is beyond it.
float Follow(float start, float camera, float length) {
  // With start 0 and length 12, a camera at 12.5 gives 12, and one at exactly 12 still gives 0.
  if (camera > start + length) return start + length;
  if (camera < start - length) return start - length;
  return start;
}

}  // namespace

void ParallaxBackground::Start() {
  const float3 position = GetGameObject().transform.localPosition;
  startPos = float2(position.x, position.y);
  length = float2(12.0f, 21.0f);
}

void ParallaxBackground::FixedUpdate() {
  if (!ecs::DefaultWorld::Exists()) return;
  const auto* cam = ecs::DefaultWorld::Get().TryGetSingleton<render::Camera>();
  if (cam == nullptr) return;
  const float3 camera = cam->position;
  float3& position = GetGameObject().transform.localPosition;
  // Written before startPos moves, so a jump shows on the following step.
  position = float3(startPos.x, startPos.y, position.z);
  startPos.x = Follow(startPos.x, camera.x, length.x);
  startPos.y = Follow(startPos.y, camera.y, length.y);
}
