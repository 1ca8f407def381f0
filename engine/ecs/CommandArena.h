#pragma once
// Bump allocator for recorded component values. Blocks are kept across resets so a buffer
// reused every frame stops allocating once it has seen its largest frame.
#include <cstddef>
#include <memory>
#include <vector>

namespace ecs {

class CommandArena {
 public:
  void* Allocate(size_t size, size_t align);
  void Reset();

 private:
  static constexpr size_t BLOCK_SIZE = 64 * 1024;

  std::vector<std::unique_ptr<std::byte[]>> _blocks;
  std::vector<std::unique_ptr<std::byte[]>> _oversized;
  size_t _current = 0;
  size_t _used = BLOCK_SIZE;
};

}  // namespace ecs
