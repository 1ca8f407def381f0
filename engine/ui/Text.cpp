/*
 * Lays out marked-up text and writes it to a mesh as textured quads. Text caches the parsed spans,
 * and a TextBuilder made for each mesh build runs three steps that must keep their order: Gather
 * flattens the spans into items with advances, BreakLines gives each item a line and an x, and
 * Emit aligns the lines in the rectangle and adds the quads. Layout is in rect units with y up;
 * only glyph rasterising works in pixels.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"

namespace ui {
namespace {

constexpr int MAX_RASTER = 400;
// How far a sprite in the line hangs below the baseline, as a fraction of its height.
constexpr float SPRITE_DROP = 0.12f;

// One thing on a line: a glyph of a font size, a sprite, or a line break.
struct Item {
  // Stays 0 for a sprite, so a sprite never counts as a blank to break at.
  char32_t codepoint = 0;
  const render::Sprite* sprite = nullptr;
  // Set for sprites and line breaks too, because BreakLines takes the line's ascent and height
  // from it.
  render::GlyphCache* font = nullptr;
  int raster = 0;
  float unitsPerPixel = 0.0f;  // rect units per raster pixel
  float size = 0.0f;
  float advance = 0.0f;
  float4 colour{1.0f};
  bool lineBreak = false;
  // This and x are filled in by BreakLines; x counts from the line's left edge, before alignment.
  int line = 0;
  float x = 0.0f;
};

struct Line {
  float width = 0.0f;
  // From the top of the line down to its baseline; the tallest item on the line decides it.
  float ascent = 0.0f;
  float height = 0.0f;
};

// Relies on TextAlign listing its values row by row from the top, three to a row: TopRight is 2
// and gives (1, 1), BottomLeft is 6 and gives (0, 0).
float2 AlignmentFraction(TextAlign align) {
  const int index = static_cast<int>(align);
  return float2(static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f);
}

class TextBuilder {
 public:
  TextBuilder(const Text& text, const GraphicContext& context) : _text(text), _context(context) {}

  void Gather(const std::vector<RichSpan>& spans, float4 baseColour) {
    for (const RichSpan& span : spans) {
      const float size = (span.size > 0.0f ? span.size : _text.fontSize) * span.sizeRatio;
      if (size <= 0.0f) continue;
      // Size 36 at a pixel scale of 1.5 is rasterised at 54 pixels, each 0.667 units. At a scale
      // of 20 the 720 pixels are capped at 400, and unitsPerPixel grows to 0.09 so the text keeps
      // its laid-out size.
      const int raster = std::clamp(static_cast<int>(std::lround(size * _context.pixelScale)), 1, MAX_RASTER);
      render::GlyphCache* font = _context.fonts->Get(raster, 0, _text.bold);
      if (!font) return;
      float4 colour = baseColour;
      if (span.colour) colour = float4(span.colour->r, span.colour->g, span.colour->b, span.colour->a * baseColour.a);
      Item item{0, nullptr, font, raster, size / static_cast<float>(raster), size, 0.0f, colour};
      if (span.sprite >= 0) {
        if (span.sprite >= static_cast<int>(_text.sprites.size()) || !_text.sprites[span.sprite].IsValid()) continue;
        item.sprite = &_text.sprites[span.sprite];
        item.advance = size * static_cast<float>(item.sprite->rect.width) / static_cast<float>(item.sprite->rect.height);
        // A sprite keeps its own colours unless a colour mark tints it; from the text's colour it
        // takes only the alpha.
        item.colour = float4(span.colour ? float3(*span.colour) : float3(1.0f), baseColour.a);
        _items.push_back(item);
        continue;
      }
      for (char32_t c : span.text) {
        item.codepoint = c;
        item.lineBreak = c == U'\n';
        item.advance = item.lineBreak ? 0.0f : font->Get(c).advance * item.unitsPerPixel;
        _items.push_back(item);
      }
    }
  }

  void BreakLines(float width) {
    int line = 0;
    float x = 0.0f;
    std::size_t lineStart = 0;
    std::size_t lastBlank = SIZE_MAX;
    for (std::size_t i = 0; i < _items.size(); ++i) {
      Item& item = _items[i];
      if (item.lineBreak) {
        // The break belongs to the line it ends, so an empty line between two breaks gets its
        // height from the second break's font.
        item.line = line;
        item.x = x;
        ++line;
        x = 0.0f;
        lineStart = i + 1;
        lastBlank = SIZE_MAX;
        continue;
      }
      // With advances of 10 and a width of 50, "abc def" overflows at "e": "d" moves to x 0 of the
      // next line and "e" follows at 10, while the blank stays behind. A word with no blank before
      // it on its line runs past the edge instead.
      if (_text.wrap && x + item.advance > width && lastBlank != SIZE_MAX && lastBlank >= lineStart) {
        // Carry the words after the last blank to a new line.
        ++line;
        x = 0.0f;
        lineStart = lastBlank + 1;
        for (std::size_t k = lineStart; k < i; ++k) {
          _items[k].line = line;
          _items[k].x = x;
          x += _items[k].advance;
        }
        lastBlank = SIZE_MAX;
      }
      if (item.codepoint == U' ') lastBlank = i;
      item.line = line;
      item.x = x;
      x += item.advance;
    }
    // One more than the breaks counted, so text ending in a newline has a last line with no items,
    // and empty text still has one line.
    _lines.assign(static_cast<std::size_t>(line) + 1, Line{});
    for (const Item& item : _items) {
      Line& l = _lines[static_cast<std::size_t>(item.line)];
      // Blanks that end a wrapped line do not push it off centre.
      if (!item.lineBreak && item.codepoint != U' ') l.width = std::max(l.width, item.x + item.advance);
      l.ascent = std::max(l.ascent, item.font->Ascent() * item.unitsPerPixel);
      l.height = std::max(l.height, item.font->LineSkip() * item.unitsPerPixel * _text.lineSpacing);
    }
    for (Line& l : _lines) {
      if (l.height > 0.0f) continue;  // an empty line keeps the text's own height
      l.height = _text.fontSize * 1.2f * _text.lineSpacing;
      l.ascent = _text.fontSize * 0.9f;
    }
  }

  void Emit(UiMesh& mesh) {
    const float2 align = AlignmentFraction(_text.alignment);
    const float2 min = _context.rectMin, max = _context.rectMax;
    float total = 0.0f;
    for (const Line& l : _lines) total += l.height;
    // Spare height is shared out by the alignment: with 100 units of rectangle and 40 of text,
    // Center starts 30 below the top edge. Text taller than the rectangle makes the spare negative
    // and, centred, sticks out equally at both ends.
    float top = max.y - (max.y - min.y - total) * (1.0f - align.y);
    _baselines.clear();
    _lefts.clear();
    for (const Line& l : _lines) {
      _baselines.push_back(top - l.ascent);
      _lefts.push_back(min.x + (max.x - min.x - l.width) * align.x);
      top -= l.height;
    }
    // All outlines go in before any fill, so the outline of one glyph cannot cover the face of its
    // neighbour.
    if (_text.outline && _text.outlineWidth > 0.0f) {
      float4 outlineColour = _text.outlineColor;
      for (const Item& item : _items) EmitGlyph(mesh, item, true, outlineColour);
    }
    for (const Item& item : _items) EmitGlyph(mesh, item, false, item.colour);
    for (const Item& item : _items) {
      if (!item.sprite) continue;
      const float left = _lefts[static_cast<std::size_t>(item.line)] + item.x;
      const float bottom = _baselines[static_cast<std::size_t>(item.line)] - item.size * SPRITE_DROP;
      mesh.AxisQuad(item.sprite->atlas, float2(left, bottom), float2(left + item.advance, bottom + item.size),
                    item.sprite->uv, item.colour);
    }
  }

 private:
  void EmitGlyph(UiMesh& mesh, const Item& item, bool outlined, float4 colour) {
    if (item.sprite || item.lineBreak) return;
    render::GlyphCache* font = item.font;
    if (outlined) {
      // The width is converted to raster pixels: 2 units at 0.667 units per pixel is 3. At least 1
      // keeps a thin outline visible on small text.
      const int width = std::max(1, static_cast<int>(std::lround(_text.outlineWidth / item.unitsPerPixel)));
      font = _context.fonts->Get(item.raster, width, _text.bold);
      if (!font) return;
      // Fades the outline along with its glyph.
      colour.a *= item.colour.a;
    }
    const render::Glyph& g = font->Get(item.codepoint);
    if (g.texture < 0) return;
    const float k = item.unitsPerPixel;
    const float left = _lefts[static_cast<std::size_t>(item.line)] + item.x + g.offset.x * k;
    // Uses the plain font's ascent for the outlined glyph as well, so both passes hang from the
    // same line top.
    const float top = _baselines[static_cast<std::size_t>(item.line)] + item.font->Ascent() * k - g.offset.y * k;
    mesh.AxisQuad(g.texture, float2(left, top - g.size.y * k), float2(left + g.size.x * k, top), g.uv, colour);
  }

  const Text& _text;
  const GraphicContext& _context;
  std::vector<Item> _items;
  std::vector<Line> _lines;
  std::vector<float> _baselines;
  std::vector<float> _lefts;
};

}  // namespace

const std::vector<RichSpan>& Text::Spans() {
  // The flag forces the first parse, since an empty text already equals the initial _parsedText.
  if (!_parsed || _parsedText != text) {
    _spans = ParseRichText(text);
    _parsedText = text;
    _parsed = true;
  }
  return _spans;
}

void Text::BuildMesh(UiMesh& mesh, const GraphicContext& context) {
  if (!context.fonts || text.empty() || context.pixelScale <= 0.0f) return;
  const float4 colour = DrawColour(context.alpha);
  if (colour.a <= 0.0f) return;
  TextBuilder builder(*this, context);
  builder.Gather(Spans(), colour);
  builder.BreakLines(context.rectMax.x - context.rectMin.x);
  builder.Emit(mesh);
}

}  // namespace ui
