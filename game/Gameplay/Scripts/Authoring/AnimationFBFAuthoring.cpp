/*
 * Turns a scene object's animation data into components. Read builds one checked entry per
 * animation through ReadEntry, which resolves sprite names to frames, and the baker later copies
 * the result onto the entity.
 */
#include "Gameplay/Scripts/Authoring/AnimationFBFAuthoring.h"

#include <string>

#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/AnimationFBFSpriteHolder.h"
#include "engine/render/AuthoringFields.h"
#include "engine/render/SpriteRegistry.h"

namespace {

render::Sprite ResolveSprite(const render::SpriteRegistry* registry, const core::DataReader& field) {
  if (registry == nullptr) return render::Sprite{};
  const std::string name = field.AsString();
  const render::Sprite* sprite = registry->Find(name);
  // Fails on the sprite's own field, so the error points at that list element rather than the
  // whole animation.
  if (sprite == nullptr) field.Fail("unknown sprite '" + name + "'");
  return *sprite;
}

AnimationFBFData ReadEntry(const core::DataReader& entry, int index, const std::string& source) {
  AnimationFBFData data;
  data.animName = entry.String("animName");
  data.framePerSec = entry.Int("framePerSec", AnimationFBFData::DEFAULT_FRAME_PER_SEC);
  data.isLoop = entry.Bool("isLoop", true);
  const render::SpriteRegistry* registry = render::SpriteRegistry::Main();
  for (const core::DataReader& sprite : entry["sprites"].Elements()) {
    // Names and frames are pushed together, so the same index in both lists means the same
    // picture.
    data.sprites.push_back(sprite.AsString());
    data.frames.push_back(ResolveSprite(registry, sprite));
  }
  // Runs once the entry is filled; source and index tell which animation is at fault.
  data.Validate(source, index);
  return data;
}

}  // namespace

AnimationFBFAuthoring AnimationFBFAuthoring::Read(const core::DataReader& data) {
  AnimationFBFAuthoring authoring;
  authoring.isEffect = data.Bool("isEffect", false);
  // A missing list is accepted and leaves the object without animation, as an empty one does.
  if (!data.Has("animationData")) return authoring;
  const std::string source = data.File() + ": " + data.Path();
  int index = 0;
  for (const core::DataReader& entry : data["animationData"].Elements()) {
    authoring.animationData.push_back(ReadEntry(entry, index++, source));
  }
  return authoring;
}

void AnimationFBFBaker::Bake(const AnimationFBFAuthoring& authoring, ecs::BakeContext& context) const {
  if (authoring.animationData.empty()) return;
  AnimationFBFProperties properties;
  properties.isEffect = authoring.isEffect;
  context.AddComponent(properties);
  context.AddComponent(AnimationFBFSpriteHolder(authoring.animationData));
}
