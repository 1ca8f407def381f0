/*
 * Lays out UTF-8 text as textured glyph quads and submits them to a DrawList. MeasureText and
 * AppendText share the same steps: pick a raster size, sum the advances per line, then scale the
 * result to the requested line height. AppendText walks the text once for the outline, if there is
 * one, and once for the fill, with a GlyphRun batching the quads of each pass.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"
#include "engine/render/VertexColor.h"

namespace render {
namespace {

// Fonts are rasterised at a few sizes only, so popups that grow and shrink reuse glyphs.
int RasterSize(float pixelHeight) {
  // Rounds to a multiple of 4 between 8 and 160: 30 pixels gives 7.5, rounded to 8, so 32. Callers
  // scale the glyphs by the difference.
  return std::clamp(static_cast<int>(std::lround(pixelHeight / 4.0f)) * 4, 8, 160);
}

// Collects one run of glyph quads per texture and hands each run to the list as one mesh.
class GlyphRun {
 public:
  GlyphRun(DrawList& list, std::uint64_t key, SDL_Color color) : _list(list), _key(key), _color(color) {}
  // The last run is submitted here, so the list must outlive this object.
  ~GlyphRun() { Flush(); }
  GlyphRun(const GlyphRun&) = delete;
  GlyphRun& operator=(const GlyphRun&) = delete;

  void Quad(const Glyph& g, float2 topLeft, float scale) {
    // A glyph without a picture adds no quad; the caller still advances the pen.
    if (g.texture < 0) return;
    // Flush submits under the old texture id, so it must come before the new one is stored.
    if (g.texture != _texture) Flush();
    _texture = g.texture;
    const float2 p0 = topLeft + g.offset * scale;
    const float2 p1 = p0 + g.size * scale;
    // Indices count from the start of the current run, as Flush empties the vertices.
    const int base = static_cast<int>(_vertices.size());
    _vertices.push_back({SDL_FPoint{p0.x, p0.y}, _color, SDL_FPoint{g.uv.x, g.uv.y}});
    _vertices.push_back({SDL_FPoint{p1.x, p0.y}, _color, SDL_FPoint{g.uv.z, g.uv.y}});
    _vertices.push_back({SDL_FPoint{p1.x, p1.y}, _color, SDL_FPoint{g.uv.z, g.uv.w}});
    _vertices.push_back({SDL_FPoint{p0.x, p1.y}, _color, SDL_FPoint{g.uv.x, g.uv.w}});
    _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }

 private:
  void Flush() {
    _list.Add(_texture, _key, _vertices, _indices);
    _vertices.clear();
    _indices.clear();
  }

  DrawList& _list;
  std::uint64_t _key;
  SDL_Color _color;
  int _texture = -1;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

std::vector<float> LineWidths(GlyphCache& plain, const std::u32string& text) {
  // Widths are in raster pixels, not yet scaled. There is at least one entry, so taking the
  // maximum is valid, and a trailing newline counts as an empty line.
  std::vector<float> widths(1, 0.0f);
  for (char32_t c : text) {
    if (c == U'\n') widths.push_back(0.0f);
    else widths.back() += plain.Get(c).advance;
  }
  return widths;
}

}  // namespace

float2 MeasureText(FontLibrary& fonts, std::string_view utf8, float pixelHeight, bool bold) {
  if (utf8.empty() || pixelHeight <= 0.0f) return float2(0.0f);
  GlyphCache* plain = fonts.Get(RasterSize(pixelHeight), 0, bold);
  if (!plain) return float2(0.0f);
  const std::vector<float> widths = LineWidths(*plain, DecodeUtf8(utf8));
  // Makes one line exactly pixelHeight tall whatever size was rasterised: a line skip of 40 at 30
  // pixels gives 0.75.
  const float scale = pixelHeight / plain->LineSkip();
  return float2(*std::max_element(widths.begin(), widths.end()) * scale,
                static_cast<float>(widths.size()) * pixelHeight);
}

void AppendText(DrawList& list, FontLibrary& fonts, std::string_view utf8, float2 screen, float pixelHeight,
                const TextStyle& style, DrawPass pass) {
  if (utf8.empty() || pixelHeight <= 0.0f || style.color.a <= 0.0f) return;
  const int raster = RasterSize(pixelHeight);
  GlyphCache* plain = fonts.Get(raster, 0, style.bold);
  if (!plain) return;
  // The outline grows with the raster size: 48 gives 4, while 8 would give 0 and is raised to 1.
  GlyphCache* outlined = style.outline ? fonts.Get(raster, std::max(1, raster / 12), style.bold) : nullptr;

  const std::u32string text = DecodeUtf8(utf8);
  const std::vector<float> lineWidths = LineWidths(*plain, text);
  const float scale = pixelHeight / plain->LineSkip();
  const float boxWidth = *std::max_element(lineWidths.begin(), lineWidths.end()) * scale;
  const float boxHeight = static_cast<float>(lineWidths.size()) * pixelHeight;
  // A 100x20 box anchored at (0.5, 0.5) on (200, 100) starts at (150, 90).
  const float2 origin = screen - style.anchor * float2(boxWidth, boxHeight);
  const std::uint64_t key = DrawList::SortKey(pass, style.layer, style.orderInLayer);

  // The outline goes first so the fill, submitted after it at the same key, lands on top.
  auto layout = [&](GlyphCache& cache, float4 colour) {
    // Destroyed when layout returns, which submits the outline before the fill is begun.
    GlyphRun run(list, key, ToVertexColor(colour));
    std::size_t line = 0;
    // The anchor also aligns lines within the box: 0 is left, 0.5 centred, 1 right.
    float2 pen(origin.x + (boxWidth - lineWidths[0] * scale) * style.anchor.x, origin.y);
    for (char32_t c : text) {
      if (c == U'\n') {
        ++line;
        pen = float2(origin.x + (boxWidth - lineWidths[line] * scale) * style.anchor.x,
                     origin.y + static_cast<float>(line) * pixelHeight);
        continue;
      }
      run.Quad(cache.Get(c), pen, scale);
      // Both passes step by the plain advance, so outline and fill stay in register.
      pen.x += plain->Get(c).advance * scale;
    }
  };
  if (outlined) {
    float4 outlineColour = style.outlineColor;
    // The outline fades along with the text.
    outlineColour.a *= style.color.a;
    layout(*outlined, outlineColour);
  }
  layout(*plain, style.color);
}

}  // namespace render
