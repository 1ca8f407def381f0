#pragma once
// A text drawn by SDL_ttf, rasterised at the size it takes on the screen (the font size times
// the canvas scale and the scales above it), so it stays crisp however the canvas is scaled.
// Marks inside the text change size and colour or show a sprite in the line (see RichText.h).
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace ui {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text final : public Graphic {
 public:
  std::string text;
  float fontSize = 36.0f;  // rect units: the em size
  TextAlign alignment = TextAlign::Center;
  bool bold = false;
  // Breaks lines at blanks to stay inside the rectangle's width.
  bool wrap = false;
  float lineSpacing = 1.0f;
  bool outline = false;
  float4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 2.0f;  // rect units
  // What "<sprite=N>" shows: a sprite drawn as tall as the text, in the line.
  std::vector<render::Sprite> sprites;

  void BuildMesh(UiMesh& mesh, const GraphicContext& context) override;
  // The marks of the current text, parsed again only when it changes.
  const std::vector<RichSpan>& Spans();

 private:
  std::string _parsedText;
  std::vector<RichSpan> _spans;
  bool _parsed = false;
};

}  // namespace ui
