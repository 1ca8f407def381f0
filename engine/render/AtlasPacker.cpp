/*
 * Checks each size first, then lays the rectangles out with a pen that moves right along a shelf,
 * down to the next shelf and on to a new page. Sorting works on indices, so placements land in
 * input order while the pen visits the tallest first.
 */
#include "engine/render/AtlasPacker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace render {
namespace {

// Four 10x10 rectangles with padding 2 cover 4 * 144 = 576, so the width is 24 + 2 = 26, which
// holds two per shelf. The clamp needs widest + 2 * padding <= maxPageSize, which PackShelves
// checks beforehand.
int PageWidth(std::span<const PackSize> sizes, int maxPageSize, int padding) {
  double area = 0.0;
  int widest = 0;
  for (const PackSize& s : sizes) {
    area += static_cast<double>(s.width + padding) * (s.height + padding);
    widest = std::max(widest, s.width);
  }
  const int square = static_cast<int>(std::ceil(std::sqrt(area))) + padding;
  return std::clamp(square, widest + 2 * padding, maxPageSize);
}

}  // namespace

PackResult PackShelves(std::span<const PackSize> sizes, int maxPageSize, int padding) {
  for (const PackSize& s : sizes) {
    if (s.width <= 0 || s.height <= 0 || s.width + 2 * padding > maxPageSize ||
        s.height + 2 * padding > maxPageSize) {
      throw std::invalid_argument(
          fmt::format("cannot pack a {}x{} rectangle into pages of {}", s.width, s.height, maxPageSize));
    }
  }
  PackResult result;
  result.placements.resize(sizes.size());
  if (sizes.empty()) return result;

  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so equal heights keep their input order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });

  const int width = PageWidth(sizes, maxPageSize, padding);
  int page = 0, x = padding, y = padding, shelfHeight = 0, usedWidth = 0;
  auto closePage = [&] { result.pages.push_back({usedWidth + padding, y + shelfHeight + padding}); };

  for (std::size_t i : order) {
    const PackSize s = sizes[i];
    if (x + s.width + padding > width) {  // row full: next shelf
      x = padding;
      y += shelfHeight + padding;
      shelfHeight = 0;
    }
    // Tested after the shelf move, since that changes y; a fresh page takes any rectangle that
    // passed the size check.
    if (y + s.height + padding > maxPageSize) {  // page full: next page
      closePage();
      ++page;
      x = padding;
      y = padding;
      shelfHeight = 0;
      usedWidth = 0;
    }
    result.placements[i] = {page, x, y};
    x += s.width + padding;
    usedWidth = std::max(usedWidth, x - padding);
    shelfHeight = std::max(shelfHeight, s.height);
  }
  closePage();
  return result;
}

}  // namespace render
