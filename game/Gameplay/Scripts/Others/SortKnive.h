#pragma once
// An editor helper that arranges scene objects as a knife ring: listed object i goes to point i
// of a circle of radius 5 around this object, turned so that its +Y points away from the centre
// (its Z angle is the direction to the centre plus 90 degrees). Nothing calls Sort by itself;
// an editor control may.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class SortKnive final : public scene::Component {
 public:
  static constexpr float RADIUS = 5.0f;

  std::vector<scene::Ref<scene::GameObject>> knive;

  void Sort();
};
