#pragma once
// Asks for one to five stars; at five, the rate button opens the store's review flow and,
// once that has been launched, remembers that the player was asked. The box stays open.
#include <array>
#include <vector>

#include "Framework/CommonFeatures/BaseBox.h"
#include "engine/core/Action.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ReviewInappBox final : public BaseBox<ReviewInappBox> {
 public:
  static constexpr const char* STAR_BUTTON = "Star";  // "Star1" to "Star5"
  static constexpr const char* RATE_BUTTON = "RateButton";

  scene::Ref<ui::Text> Content;

  void RateStar(int totalStar);
  void CallRate();
  int CountingStars() const { return _countingStars; }

 protected:
  void OnAwake() override;
  void RemapRefs(const scene::RefRemap& remap) override;

 private:
  static constexpr int STARS = 5;

  void WireButtons(scene::GameObject& object);
  void LightStars();

  int _countingStars = STARS;
  // The stars' pictures, lit up to the count; found by name on each copy.
  std::array<scene::Ref<ui::Image>, STARS> _stars;
  std::vector<core::Subscription> _clicks;  // to its own buttons
};
