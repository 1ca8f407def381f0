#pragma once
// A home-screen button that offers a rewarded video after a yes/no question. It grants nothing
// itself: the video's answer is not used.
#include "engine/scene/Component.h"

class RewardButton final : public scene::Component {
 public:
  static constexpr const char* PLACEMENT = "GetRewardMainhome";

  void SetAction();
};
