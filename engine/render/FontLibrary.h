#pragma once
// One font file opened at the pixel sizes text asks for; each size (plain or outlined) has its
// own glyph cache. A font that cannot be opened is logged once and its text is skipped.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/render/GlyphCache.h"

namespace render {

class FontLibrary {
 public:
  FontLibrary(std::string fontFile, TextureBank& textures);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // nullptr when the font cannot be opened.
  GlyphCache* Get(int pixelSize, int outline, bool bold);
  bool IsUsable() const { return _usable; }
  // A small white patch on the glyph pages (its inner texels), so untextured UI batches with
  // text; texture -1 when text cannot be drawn.
  GlyphPages::Placement WhitePatch();

 private:
  std::string _fontFile;
  GlyphPages _pages;
  bool _started = false;
  bool _usable = false;
  std::optional<GlyphPages::Placement> _white;
  std::map<std::tuple<int, int, bool>, std::unique_ptr<GlyphCache>> _caches;
};

}  // namespace render
