#pragma once
// Something a canvas draws and the pointer can hit: an image or a text. Its colour is multiplied
// by the look of the control it belongs to (pressed, disabled) and by the canvas groups above it.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"

namespace render {
class FontLibrary;
}

namespace ui {

// Where untextured UI is drawn from: a white patch on the text's glyph page, so plain panels and
// texts batch together. Texture -1 (no fonts) draws untextured.
struct SolidPatch {
  int texture = -1;
  float4 uv{0.0f};
};

struct GraphicContext {
  float2 rectMin{0.0f};
  float2 rectMax{0.0f};
  float alpha = 1.0f;       // of the canvas groups above
  float pixelScale = 1.0f;  // device pixels per rect unit
  render::FontLibrary* fonts = nullptr;
  SolidPatch solid;
};

class Graphic : public scene::Component {
 public:
  float4 color{1.0f};
  // False: the pointer passes through it.
  bool raycastTarget = true;

  // Adds the graphic's triangles in rect-local units.
  virtual void BuildMesh(UiMesh& mesh, const GraphicContext& context) = 0;

  void SetTint(float4 tint) { _tint = tint; }
  float4 Tint() const { return _tint; }
  float4 DrawColour(float groupAlpha) const {
    float4 c = color * _tint;
    c.a *= groupAlpha;
    return c;
  }

 private:
  float4 _tint{1.0f};
};

}  // namespace ui
