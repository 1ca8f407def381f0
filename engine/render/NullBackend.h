/*
 * Stands in for a drawing backend by reading only the sizes in the batch list. Draw replaces the
 * last-frame counts and adds them to the running totals, and Present then counts the frame itself
 * in both.
 */
#pragma once
// Draws nothing and counts what it would have drawn, for headless runs and benchmarks.
#include <cstdint>

#include "engine/render/RenderBackend.h"

namespace render {

struct DrawCounts {
  std::int64_t frames = 0;
  std::int64_t items = 0;
  std::int64_t drawCalls = 0;
  std::int64_t vertices = 0;
  std::int64_t indices = 0;
};

class NullBackend final : public RenderBackend {
 public:
  void Clear(float4) override {}
  void Draw(const BatchList& batches, const TextureBank&) override {
    // Resetting also zeroes frames, so LastFrame() shows 0 frames between Draw and Present and 1
    // afterwards.
    _last = {};
    _last.items = batches.itemCount;
    _last.drawCalls = static_cast<std::int64_t>(batches.batches.size());
    _last.vertices = static_cast<std::int64_t>(batches.vertices.size());
    _last.indices = static_cast<std::int64_t>(batches.indices.size());
    _total.items += _last.items;
    _total.drawCalls += _last.drawCalls;
    _total.vertices += _last.vertices;
    _total.indices += _last.indices;
  }
  void Present() override {
    ++_total.frames;
    _last.frames = 1;
  }

  const DrawCounts& LastFrame() const { return _last; }
  const DrawCounts& Total() const { return _total; }

 private:
  DrawCounts _last;
  DrawCounts _total;
};

}  // namespace render
