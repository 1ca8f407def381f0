#pragma once
// Shelf packing of rectangles into atlas pages.
//
// Rectangles are placed tallest first, left to right on horizontal shelves; a shelf is as tall as
// its first (tallest) rectangle, and a new shelf opens below when the row is full. When a page
// reaches the maximum height a new page starts. Every rectangle keeps `padding` empty pixels to
// its neighbours and to the page border, so filtering never bleeds one sprite into another.
// The page width aims at a square page (square root of the total area) within the maximum;
// sizes need not be powers of two.
#include <span>
#include <vector>

namespace render {

struct PackSize {
  int width = 0;
  int height = 0;
};

struct PackPlacement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct PackResult {
  std::vector<PackPlacement> placements;  // one per input size, in input order
  std::vector<PackSize> pages;
};

// Throws std::invalid_argument when a rectangle cannot fit a page of maxPageSize.
PackResult PackShelves(std::span<const PackSize> sizes, int maxPageSize, int padding);

}  // namespace render
