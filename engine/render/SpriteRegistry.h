#pragma once
// Every sprite of the game by name. Pixel-art frames are packed into atlas pages that go into the
// TextureBank; a sprite is then a page id and a rectangle on it.
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PixelArtParser.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureBank.h"

namespace render {

class SpriteRegistry {
 public:
  explicit SpriteRegistry(TextureBank& textures) : _textures(textures) {}

  // The registry the running program draws from (set by whoever owns it), for loaders that
  // resolve sprite names; null when there is none.
  static const SpriteRegistry* Main();
  static void SetMain(const SpriteRegistry* registry);

  // Parses every "*.sprites" file of the folder (in name order) and packs them into one atlas.
  // Throws PixelArtError naming the file and line of the first fault.
  void LoadFolder(const std::filesystem::path& folder);

  // Packs frames into an atlas of their own (more pages if they do not fit one).
  void AddSheet(std::span<const PixelArtFrame> frames);

  const Sprite* Find(std::string_view name) const;
  // Throws core::DataError naming the sprite and the folder it was looked for in.
  const Sprite& Get(std::string_view name) const;
  std::vector<std::string> Names() const;
  int SpriteCount() const { return static_cast<int>(_sprites.size()); }
  const std::vector<int>& AtlasPages() const { return _pages; }

 private:
  std::string _folder;
  struct Entry {
    Sprite sprite;
    std::string file;
    int line = 0;
  };

  TextureBank& _textures;
  std::map<std::string, Entry, std::less<>> _sprites;
  std::vector<int> _pages;
};

}  // namespace render
