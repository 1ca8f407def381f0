#pragma once
// Every picture the renderer can draw from, by id. Sprite atlases and glyph pages live here; a
// backend uploads an entry again whenever its version moves on.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/render/Image.h"

namespace render {

// Geometry without a texture (trails) uses this id.
inline constexpr int NO_TEXTURE = -1;

class TextureBank {
 public:
  int Add(Image image) {
    _entries.push_back({std::move(image), 1});
    return static_cast<int>(_entries.size()) - 1;
  }

  const Image& Get(int id) const { return Entry(id).image; }
  std::uint64_t Version(int id) const { return Entry(id).version; }
  int Count() const { return static_cast<int>(_entries.size()); }

  // Write access marks the picture changed.
  Image& Modify(int id) {
    Slot& slot = Entry(id);
    ++slot.version;
    return slot.image;
  }

 private:
  struct Slot {
    Image image;
    std::uint64_t version;
  };

  Slot& Entry(int id) { return _entries[Checked(id)]; }
  const Slot& Entry(int id) const { return _entries[Checked(id)]; }
  std::size_t Checked(int id) const {
    if (id < 0 || id >= Count()) throw std::out_of_range("texture id out of range");
    return static_cast<std::size_t>(id);
  }

  std::vector<Slot> _entries;
};

}  // namespace render
