/*
 * Serves small requests by advancing an offset through 64 KiB blocks and gives large ones an
 * allocation of their own, freed on Reset.
 */
#include "engine/ecs/CommandArena.h"

#include <cstdint>

namespace ecs {

void* CommandArena::Allocate(size_t size, size_t align) {
  if (size + align > BLOCK_SIZE / 4) {
    _oversized.push_back(std::make_unique<std::byte[]>(size + align));
    void* p = _oversized.back().get();
    size_t space = size + align;
    return std::align(align, size, p, space);
  }
  // Rounds up to align, a power of two: used 13 with align 8 gives 16.
  size_t offset = (_used + align - 1) & ~(align - 1);
  if (_blocks.empty() || offset + size > BLOCK_SIZE) {
    if (!_blocks.empty()) ++_current;
    if (_current >= _blocks.size()) _blocks.push_back(std::make_unique<std::byte[]>(BLOCK_SIZE));
    offset = 0;
  }
  _used = offset + size;
  return _blocks[_current].get() + offset;
}

void CommandArena::Reset() {
  _oversized.clear();
  _current = 0;
  // With no block yet, the offset stays at the end, as at construction.
  _used = _blocks.empty() ? BLOCK_SIZE : 0;
}

}  // namespace ecs
