/*
 * Wires a star-rating box and keeps its picture and text in step with the chosen count. OnAwake
 * walks the object tree once to connect the buttons and collect the star images. A star click then
 * goes through RateStar, which stores the count that CallRate checks later.
 */
#include "Framework/CommonFeatures/ReviewInappBox.h"

#include <array>
#include <string>

#include "Framework/CommonFeatures/ReviewInAppController.h"
#include "Framework/Scripts/Common/DataManager.h"
#include "engine/ui/Button.h"

namespace {

constexpr float4 STAR_UNLIT{0.35f, 0.33f, 0.42f, 1.0f};

// Indexed by the star count minus one: three stars pick index 2.
constexpr std::array<const char*, 5> STAR_TEXTS = {
    "Really sorry for the bad experience you had!",
    "Sorry for the bad experience, please give us a chance!",
    "Thank you for your feedback, we will do our best to provide a better experience in the future!",
    "Thank you for your feedback, we will try harder in the future!",
    "Thanks for your feedback, your actions motivate us a lot!",
};

}  // namespace

// The star and rate buttons lie anywhere under the box, found by name.
void ReviewInappBox::WireButtons(scene::GameObject& object) {
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    scene::GameObject& child = object.Child(i);
    if (auto* button = child.GetComponent<ui::Button>()) {
      const std::string& name = child.Name();
      if (name == RATE_BUTTON) _clicks.push_back(button->onClick.Connect([this] { CallRate(); }));
      for (int star = 1; star <= STARS; ++star) {
        // "Star3" matches when star is 3; its handler calls RateStar(3) and its picture goes to
        // slot 2.
        if (name != STAR_BUTTON + std::to_string(star)) continue;
        _clicks.push_back(button->onClick.Connect([this, star] { RateStar(star); }));
        _stars[static_cast<std::size_t>(star - 1)] = child.GetComponent<ui::Image>();
      }
    }
    WireButtons(child);
  }
}

void ReviewInappBox::OnAwake() {
  WireButtons(GetGameObject());
  // The count starts at STARS, so all five are lit and the rate button works before any star is
  // clicked.
  LightStars();
}

void ReviewInappBox::LightStars() {
  for (int star = 1; star <= STARS; ++star) {
    if (ui::Image* image = _stars[static_cast<std::size_t>(star - 1)].Get()) {
      image->color = star <= _countingStars ? float4(1.0f) : STAR_UNLIT;
    }
  }
}

void ReviewInappBox::RemapRefs(const scene::RefRemap& remap) {
  BaseBox::RemapRefs(remap);
  remap(Content);
}

void ReviewInappBox::RateStar(int totalStar) {
  _countingStars = totalStar;
  LightStars();
  // Guards the array index below. The count and the lit stars have already changed by now, even
  // for a value out of range.
  if (totalStar < 1 || totalStar > STARS || !Content) return;
  Content->text = STAR_TEXTS[static_cast<std::size_t>(totalStar - 1)];
}

void ReviewInappBox::CallRate() {
  if (_countingStars != 5) return;
  auto* controller = GetComponent<ReviewInAppController>();
  if (!controller) return;
  // Remembered only once the store has taken the request.
  controller->ShowReview(nullptr, [] { DataManager::SetIsReviewInappPopup(true); });
}
