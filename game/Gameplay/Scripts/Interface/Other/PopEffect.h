#pragma once
// A burst that plays each time its object is shown: it pops up past its size and fades away,
// on real time so it plays over a paused game too.
#include "engine/scene/Component.h"

class PopEffect final : public scene::Component {
 public:
  static constexpr float SECONDS = 0.8f;

 protected:
  void OnEnable() override;
};
