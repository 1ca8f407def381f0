#pragma once
// A sprite (or a plain colour without one) stretched over its rectangle, sliced with fixed
// borders for panels of any size, or filled part-way for bars and timers.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts. Horizontal: Left, Right; vertical: Bottom, Top; radial: all four.
enum class FillOrigin { Bottom, Right, Top, Left };

class Image final : public Graphic {
 public:
  render::Sprite sprite;  // invalid: a plain colour
  ImageType type = ImageType::Simple;
  // Sliced: the sprite's border widths in its pixels (left, bottom, right, top), drawn at
  // borderScale rect units per pixel; the middle stretches.
  float4 border{0.0f};
  float borderScale = 1.0f;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float fillAmount = 1.0f;  // clamped to [0, 1] when drawn

  void BuildMesh(UiMesh& mesh, const GraphicContext& context) override;
};

}  // namespace ui
