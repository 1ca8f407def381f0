/*
 * Turns authored data fields into a sprite or a colour, reporting bad input through the Fail of
 * the field concerned.
 */
#include "engine/render/AuthoringFields.h"

#include <string>
#include <vector>

#include "engine/render/SpriteRegistry.h"

namespace render {

Sprite ReadSprite(const core::DataReader& field) {
  const std::string name = field.AsString();
  const SpriteRegistry* registry = SpriteRegistry::Main();
  if (registry == nullptr) return Sprite{};
  const Sprite* sprite = registry->Find(name);
  // Relies on Fail not returning: the next line dereferences sprite.
  if (sprite == nullptr) field.Fail("unknown sprite '" + name + "'");
  return *sprite;
}

float4 ReadColor(const core::DataReader& field) {
  if (!field.IsArray() || field.Size() != 4) field.Fail("expected [r, g, b, a]");
  const std::vector<core::DataReader> channels = field.Elements();
  float4 color(0.0f);
  for (int i = 0; i < 4; ++i) {
    const core::DataReader& channel = channels[static_cast<std::size_t>(i)];
    const float value = channel.AsFloat();
    // The negated range test also rejects NaN, for which both comparisons are false.
    if (!(value >= 0.0f && value <= 1.0f)) channel.Fail("expected a channel within 0 .. 1");
    color[i] = value;
  }
  return color;
}

}  // namespace render
