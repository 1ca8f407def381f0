#pragma once
// Turns a frame's draw list into draw calls.
//
// Commands are ordered by (pass, sorting layer, order in layer) and, among equals, by submission,
// so ties never flicker. Runs of consecutive commands on the same texture merge into one batch,
// which a backend draws with a single call; a batch's indices count from its first vertex.
// Both backends draw what this builds, so the null backend's counts are the real ones.
#include <SDL.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace render {

struct Batch {
  int texture = -1;
  int firstVertex = 0;
  int vertexCount = 0;
  int firstIndex = 0;
  int indexCount = 0;
  int itemCount = 0;
};

struct BatchList {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  int itemCount = 0;
};

class BatchBuilder {
 public:
  // The result stays valid until the next Build; its buffers are reused frame to frame.
  const BatchList& Build(const DrawList& list);

 private:
  struct SortEntry {
    std::uint64_t key;
    std::uint32_t sequence;
  };

  BatchList _out;
  std::vector<SortEntry> _order;
};

}  // namespace render
