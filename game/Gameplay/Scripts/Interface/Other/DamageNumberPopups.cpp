/*
 * Keeps each popup's whole state in its age: Spawn formats the text once, Advance ages and
 * removes, and Draw works out height and alpha afresh without changing the popup.
 */
#include "Gameplay/Scripts/Interface/Other/DamageNumberPopups.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

// 0 at birth, 1 at the end of the lifetime.
float Progress(const DamageNumberPopups::Popup& popup) {
  // A lifetime of zero counts as finished, which avoids the division.
  return popup.look.lifetime > 0.0f ? std::min(popup.age / popup.look.lifetime, 1.0f) : 1.0f;
}

}  // namespace

float3 DamageNumberPopups::Popup::DrawnPosition() const {
  // Squaring the time left makes the rise settle: halfway through, left is 0.5 and the number is
  // already at 0.75 of riseDistance.
  const float left = 1.0f - Progress(*this);
  return position + float3(0.0f, look.riseDistance * (1.0f - left * left), 0.0f);
}

render::TextStyle DamageNumberPopups::Popup::DrawnStyle() const {
  // Fully opaque for the first half, so the number is read before it fades.
  const float alpha = std::min(1.0f, 2.0f * (1.0f - Progress(*this)));
  render::TextStyle style = look.style;
  // Scaled, not overwritten, so a template's own transparency survives.
  style.color.a *= alpha;
  style.outlineColor.a *= alpha;
  return style;
}

void DamageNumberPopups::Spawn(const DamageNumber& look, float3 position, float value) {
  _popups.push_back(Popup{look, position, value, fmt::format("{:.0f}", value)});
}

void DamageNumberPopups::Advance(float deltaTime) {
  for (Popup& popup : _popups) popup.age += deltaTime;
  std::erase_if(_popups, [](const Popup& popup) { return popup.age >= popup.look.lifetime; });
}

void DamageNumberPopups::Draw(render::Renderer& renderer) const {
  for (const Popup& popup : _popups) renderer.DrawWorldText(popup.text, popup.DrawnPosition(), popup.DrawnStyle());
}
