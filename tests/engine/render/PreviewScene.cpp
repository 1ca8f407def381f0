/*
 * Fills a renderer with one fixed picture that uses tiled, sprite, trail and text drawing
 * together. The function only submits; rendering and presenting are left to the caller. Everything
 * is placed by constants, so the submitted scene is the same on each call.
 */
#include "PreviewScene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace render::testing {
namespace {

// Read from right to left: the point is scaled, then rotated about the sprite's own origin, then
// moved to (x, y).
float4x4 At(float x, float y, quaternion rotation = math::IdentityRotation(), float scale = 1.0f) {
  return glm::translate(float4x4(1.0f), float3(x, y, 0.0f)) * glm::mat4_cast(rotation) *
         glm::scale(float4x4(1.0f), float3(scale));
}

}  // namespace

// The trail belongs to the caller; its old points are dropped and replaced here. The registry must
// hold the sprites named below, because Get throws on an unknown name.
void SubmitPreviewScene(Renderer& renderer, const SpriteRegistry& sprites, Trail& trail) {
  // One background tile of the field, 12 x 21 units.
  renderer.DrawTiled(DrawItem{sprites.Get("bg_grass_0"), At(0.0f, 0.0f), float4(1.0f), SortingLayers::Named("Background"), 0, false},
                     float2(12.0f, 21.0f));

  struct Placed {
    const char* sprite;
    float x, y;
    bool facingLeft;
  };
  const Placed potatoes[] = {{"potato_walk_0", -1.8f, 1.6f, false}, {"potato_walk_1", 1.9f, 1.2f, true},
                             {"potato_walk_2", 1.5f, -1.9f, true},  {"potato_walk_3", -2.0f, -1.5f, false},
                             {"potato_dead_1", 0.3f, 3.0f, false},  {"potato_tdamage_0", -0.6f, -3.0f, false}};
  for (const Placed& p : potatoes) {
    // Sprites lower on the field get a higher order and cover those behind them: y = 1.6 gives
    // -160, y = -1.9 gives 190. The player at y = 0 fits in with order 0.
    renderer.Draw(DrawItem{sprites.Get(p.sprite), At(p.x, p.y, p.facingLeft ? math::FacingLeft() : math::IdentityRotation()),
                           float4(1.0f), SortingLayers::Named("Unit"), static_cast<int>(-p.y * 100.0f), false});
  }
  const float2 orbs[] = {{-1.0f, 0.6f}, {0.9f, -0.8f}, {2.2f, 2.8f}, {-2.3f, 3.3f}, {0.2f, -2.2f}};
  for (const float2& o : orbs) {
    renderer.Draw(DrawItem{sprites.Get("exp_orb_0"), At(o.x, o.y), float4(1.0f), SortingLayers::Named("Default"), 0, false});
  }
  SpriteRenderer player{sprites.Get("player_idle_0"), float4(1.0f), SortingLayers::Named("Unit"), 0, true, false};
  renderer.Draw(player, At(0.0f, 0.0f));

  // A thrown blade arcing over the field leaves a trail.
  trail.Clear();
  for (int i = 0; i <= 20; ++i) {
    // Runs from 0 to 1 over 21 points, so x goes from -2.2 to 1.4 while y rises from -3.8 to about
    // -2.2 near the middle and falls again.
    const float t = static_cast<float>(i) / 20.0f;
    trail.AddPosition(float3(-2.2f + 3.6f * t, -3.8f + 1.6f * std::sin(t * 3.0f), 0.0f), 0.016f);
  }
  renderer.Draw(trail);

  TextStyle damage;
  damage.size = 0.45f;
  damage.bold = true;
  renderer.DrawWorldText("12", float3(-1.8f, 2.4f, 0.0f), damage);
  damage.color = float4(1.0f, 0.85f, 0.3f, 1.0f);
  renderer.DrawWorldText("137", float3(1.9f, 2.0f, 0.0f), damage);

  TextStyle fps;
  // Far larger than the 0.45 above because this size goes with screen positions, not world units.
  fps.size = 50.0f;
  fps.bold = true;
  fps.outline = false;
  fps.anchor = float2(0.0f, 0.0f);
  renderer.DrawScreenText("60", float2(50.0f, 50.0f), fps);
}

}  // namespace render::testing
