/*
 * Settles what an image is painted with, sprite or plain colour, and hands that one quad to the
 * mesh call for its type.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/ImageMesh.h"

namespace ui {

void Image::BuildMesh(UiMesh& mesh, const GraphicContext& context) {
  ImageQuad whole{context.solid.texture, context.rectMin, context.rectMax, context.solid.uv, DrawColour(context.alpha)};
  const bool textured = sprite.IsValid();
  if (textured) {
    whole.texture = sprite.atlas;
    whole.uv = sprite.uv;
  }
  switch (type) {
    case ImageType::Simple: mesh.AxisQuad(whole.texture, whole.min, whole.max, whole.uv, whole.colour); break;
    case ImageType::Sliced: {
      float4 borderUv(0.0f);
      if (textured) {
        // Turns border widths from sprite pixels into texture units: 64 pixels over a u range of
        // 0.25 make a 16 pixel border 0.0625 wide in u. Without a sprite the border stays 0 in the
        // texture.
        const float2 uvPerPixel((sprite.uv.z - sprite.uv.x) / static_cast<float>(sprite.rect.width),
                                (sprite.uv.w - sprite.uv.y) / static_cast<float>(sprite.rect.height));
        borderUv = border * float4(uvPerPixel.x, uvPerPixel.y, uvPerPixel.x, uvPerPixel.y);
      }
      AppendSliced(mesh, whole, border * borderScale, borderUv, fillCenter);
      break;
    }
    case ImageType::Filled: {
      // AppendLinearFill relies on this clamp, having none of its own: an amount of 1.5 would draw
      // past the rectangle.
      const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
      if (fillMethod == FillMethod::Radial360) {
        AppendRadialFill(mesh, whole, fillOrigin, fillClockwise, amount);
      } else {
        AppendLinearFill(mesh, whole, fillMethod, fillOrigin, amount);
      }
      break;
    }
  }
}

}  // namespace ui
