#pragma once
// The frame-by-frame animation of a scene object and its baker:
//
//   "AnimationFBF": { "isEffect": false, "animationData": [
//       { "animName": "Run", "sprites": ["player_run_0", "player_run_1"], "framePerSec": 12, "isLoop": true } ] }
//
// framePerSec defaults to 12 and isLoop to true. Every entry is checked on reading (at least one
// sprite, 1 to 60 frames per second, a name a request can hold), and each sprite name is resolved
// through SpriteRegistry::Main() so an unknown name fails the load at its field. Without a
// registry (tests that load no art) the frames are kept as empty sprites.
//
// The baker adds AnimationFBFProperties (all zero but isEffect) and the AnimationFBFSpriteHolder;
// an empty list adds neither, and the entity is not animated. The picture is drawn through the
// object's own "SpriteRenderer".
#include <vector>

#include "Gameplay/Scripts/Components/AnimationFBFData.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"

struct AnimationFBFAuthoring {
  bool isEffect = false;
  std::vector<AnimationFBFData> animationData;

  static AnimationFBFAuthoring Read(const core::DataReader& data);
};

class AnimationFBFBaker final : public ecs::Baker<AnimationFBFAuthoring> {
 public:
  void Bake(const AnimationFBFAuthoring& authoring, ecs::BakeContext& context) const override;
};
