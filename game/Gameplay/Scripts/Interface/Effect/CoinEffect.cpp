/*
 * Runs a two-stage coin animation whenever the object is enabled. The first stage moves the coins
 * from this object's position to random offsets, and a delayed call of the same length starts the
 * second, which sends them to the target. Empty coin references are skipped in both stages.
 */
#include "Gameplay/Scripts/Interface/Effect/CoinEffect.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace {

tween::Setter<float2> PlaceAt(ui::RectTransform* coin) {
  return [coin](const float2& at) { coin->anchoredPosition = at; };
}

}  // namespace

void CoinEffect::OnEnable() {
  const auto* self = GetComponent<ui::RectTransform>();
  const float2 from = self ? self->anchoredPosition : float2(0.0f);
  core::Random& random = core::Random::Cosmetic();
  for (const scene::Ref<ui::RectTransform>& ref : coins) {
    ui::RectTransform* coin = ref.Get();
    if (!coin) continue;
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    // Offsets of 0.5 and -1 put the coin 50 units right of and 100 below the start.
    tween::Tweens::FromTo<float2>(*coin, from, from + float2(x, y) * SCATTER_RADIUS, SCATTER, PlaceAt(coin))
        .SetTimeMode(tween::TimeMode::Real);
  }
  tween::Tweens::DelayedCall(scene::Ref<scene::Object>(this), SCATTER, [this] { MoveToTargetPos(); })
      .SetTimeMode(tween::TimeMode::Real);
}

void CoinEffect::MoveToTargetPos() {
  if (!targetPos) return;
  const float2 to = targetPos->anchoredPosition;
  for (std::size_t i = 0; i < coins.size(); ++i) {
    ui::RectTransform* coin = coins[i].Get();
    if (!coin) continue;
    // The start is read from the coin itself, so the flight continues from its scattered place.
    // Coin 3 waits 0.3 seconds; a skipped coin still uses up its delay.
    tween::Tweens::To<float2>(*coin, [coin] { return coin->anchoredPosition; }, PlaceAt(coin), to, FLIGHT)
        .SetEase(tween::Ease::InOutSine)
        .SetDelay(STAGGER * static_cast<float>(i))
        .SetTimeMode(tween::TimeMode::Real);
  }
}

void CoinEffect::RemapRefs(const scene::RefRemap& remap) {
  remap(targetPos);
  for (scene::Ref<ui::RectTransform>& coin : coins) remap(coin);
}
