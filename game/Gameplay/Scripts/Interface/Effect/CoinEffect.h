#pragma once
// Coins won fly to the coin counter: each time the object is shown the coin images burst out
// around it, then after half a second fly one after another to the counter, on real time.
// The coin images, this object and the counter share one parent, so their anchored positions
// are in the same space.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

class CoinEffect final : public scene::Component {
 public:
  static constexpr float SCATTER = 0.5f;
  // Canvas units per unit of the burst's random offsets in [-1, 1].
  static constexpr float SCATTER_RADIUS = 100.0f;
  static constexpr float FLIGHT = 1.0f;
  static constexpr float STAGGER = 0.1f;

  scene::Ref<ui::RectTransform> targetPos;
  std::vector<scene::Ref<ui::RectTransform>> coins;

  void MoveToTargetPos();

 protected:
  void OnEnable() override;
  void RemapRefs(const scene::RefRemap& remap) override;
};
