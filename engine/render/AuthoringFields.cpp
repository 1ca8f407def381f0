#include "engine/render/AuthoringFields.h"

#include <string>
#include <vector>

namespace render {

float4 ReadColor(const core::DataReader& field) {
  if (!field.IsArray() || field.Size() != 4) field.Fail("expected [r, g, b, a]");
  const std::vector<core::DataReader> channels = field.Elements();
  float4 color(0.0f);
  for (int i = 0; i < 4; ++i) {
    const core::DataReader& channel = channels[static_cast<std::size_t>(i)];
    const float value = channel.AsFloat();
    if (!(value >= 0.0f && value <= 1.0f)) channel.Fail("expected a channel within 0 .. 1");
    color[i] = value;
  }
  return color;
}

}  // namespace render
