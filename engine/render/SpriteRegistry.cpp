/*
 * Packs parsed pixel-art frames onto atlas pages and keeps each one as a named sprite. LoadFolder
 * gathers the frames of a folder and hands them to AddSheet, which checks names, packs, copies
 * pixels, gives the pages to the TextureBank and only then records the sprites. Lookups go through
 * Find, which Get turns into an error on a miss. The registry used program-wide is a pointer held
 * by the current core::Context.
 */
#include "engine/render/SpriteRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/render/AtlasPacker.h"

namespace render {
namespace {

// A bare pointer, so the context does not keep the registry alive.
struct MainRegistry {
  const SpriteRegistry* registry = nullptr;
};

}  // namespace

const SpriteRegistry* SpriteRegistry::Main() { return core::Context::Current().Get<MainRegistry>().registry; }

// Renewed, so the pointer to its setter's registry goes before what was made ahead of it.
void SpriteRegistry::SetMain(const SpriteRegistry* registry) {
  core::Context::Current().Renew<MainRegistry>().registry = registry;
}

void SpriteRegistry::LoadFolder(const std::filesystem::path& folder) {
  // Kept only for the error message in Get.
  _folder = folder.string();
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // With the error code, a folder that cannot be opened yields no entries instead of throwing, so
  // the failure is checked after the loop.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".sprites") files.push_back(entry.path());
  }
  if (error) throw PixelArtError(fmt::format("{}: cannot list the folder: {}", folder.string(), error.message()));
  // Directory order is unspecified; sorting fixes the order in which frames are packed and
  // duplicates are reported.
  std::sort(files.begin(), files.end());

  std::vector<PixelArtFrame> frames;
  for (const auto& file : files) {
    auto parsed = LoadPixelArtFile(file.string());
    std::move(parsed.begin(), parsed.end(), std::back_inserter(frames));
  }
  // One call for the whole folder, so frames of different files share pages and are checked
  // against each other.
  AddSheet(frames);
  core::Log::Info("sprites: {} frames from {} files in {} atlas pages", frames.size(), files.size(),
                  _pages.size());
}

void SpriteRegistry::AddSheet(std::span<const PixelArtFrame> frames) {
  // Names are checked before anything is packed, so a bad sheet leaves the registry as it was.
  std::map<std::string_view, const PixelArtFrame*> seen;
  // The keys of seen are views into the frames' own names, which outlive this loop.
  for (const PixelArtFrame& frame : frames) {
    std::string earlierFile;
    int earlierLine = 0;
    if (auto it = _sprites.find(frame.name); it != _sprites.end()) {
      earlierFile = it->second.file;
      earlierLine = it->second.line;
    } else if (auto [at, fresh] = seen.emplace(frame.name, &frame); !fresh) {
      earlierFile = at->second->file;
      earlierLine = at->second->line;
    }
    if (earlierLine > 0) {
      throw PixelArtError(fmt::format("{}:{}: sprite '{}' is already defined at {}:{}", frame.file,
                                      frame.line, frame.name, earlierFile, earlierLine));
    }
  }
  if (frames.empty()) return;

  std::vector<PackSize> sizes;
  sizes.reserve(frames.size());
  for (const PixelArtFrame& frame : frames) sizes.push_back({frame.image.width, frame.image.height});
  const PackResult packed = PackShelves(sizes, MAX_ATLAS_SIZE, ATLAS_PADDING);

  std::vector<Image> pages;
  for (const PackSize& page : packed.pages) pages.emplace_back(page.width, page.height);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Image& source = frames[i].image;
    const PackPlacement& at = packed.placements[i];
    // Row by row, because a page is usually wider than the frame; 4 bytes per pixel.
    for (int row = 0; row < source.height; ++row) {
      std::memcpy(pages[static_cast<std::size_t>(at.page)].Pixel(at.x, at.y + row), source.Pixel(0, row),
                  static_cast<std::size_t>(source.width) * 4);
    }
  }
  // Add returns consecutive ids, so the count is read before adding: with 3 textures in the bank,
  // page 0 of this sheet gets id 3 and page 1 id 4.
  const int firstPage = _textures.Count();
  for (Image& page : pages) _pages.push_back(_textures.Add(std::move(page)));

  for (std::size_t i = 0; i < frames.size(); ++i) {
    const PixelArtFrame& frame = frames[i];
    const PackPlacement& at = packed.placements[i];
    // The size comes from the packing result, as the page images have been moved into the bank.
    const PackSize& page = packed.pages[static_cast<std::size_t>(at.page)];
    Sprite sprite;
    sprite.atlas = firstPage + at.page;
    sprite.rect = {at.x, at.y, frame.image.width, frame.image.height};
    // Left, top, right, bottom as fractions of the page: a 16x16 frame at (32, 0) on a 128x64 page
    // gives 0.25, 0, 0.375, 0.25.
    sprite.uv = float4(static_cast<float>(at.x) / page.width, static_cast<float>(at.y) / page.height,
                       static_cast<float>(at.x + frame.image.width) / page.width,
                       static_cast<float>(at.y + frame.image.height) / page.height);
    sprite.pivot = frame.pivot;
    sprite.pixelsPerUnit = frame.pixelsPerUnit;
    _sprites.emplace(frame.name, Entry{sprite, frame.file, frame.line});
  }
}

const Sprite* SpriteRegistry::Find(std::string_view name) const {
  const auto it = _sprites.find(name);
  // The pointer stays valid when more sheets are added, since std::map does not move its entries.
  return it == _sprites.end() ? nullptr : &it->second.sprite;
}

const Sprite& SpriteRegistry::Get(std::string_view name) const {
  const Sprite* sprite = Find(name);
  if (!sprite) {
    throw core::DataError(_folder.empty() ? fmt::format("no sprite '{}'", name)
                                          : fmt::format("{}: no sprite '{}'", _folder, name));
  }
  return *sprite;
}

std::vector<std::string> SpriteRegistry::Names() const {
  std::vector<std::string> names;
  names.reserve(_sprites.size());
  for (const auto& [name, entry] : _sprites) names.push_back(name);
  return names;
}

}  // namespace render
