/*
 * Sorts light key entries instead of the commands, then copies each command's vertices and indices
 * into the output in that order, opening a batch whenever the texture changes.
 */
#include "engine/render/BatchBuilder.h"

#include <algorithm>

namespace render {

const BatchList& BatchBuilder::Build(const DrawList& list) {
  const auto& commands = list.Commands();
  _order.clear();
  _order.reserve(commands.size());
  for (const DrawCommand& c : commands) _order.push_back({c.sortKey, c.sequence});
  std::sort(_order.begin(), _order.end(), [](const SortEntry& a, const SortEntry& b) {
    return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
  });

  _out.vertices.clear();
  _out.indices.clear();
  _out.batches.clear();
  _out.itemCount = static_cast<int>(commands.size());
  _out.vertices.reserve(list.Vertices().size());
  _out.indices.reserve(list.Indices().size());

  const auto& vertices = list.Vertices();
  const auto& indices = list.Indices();
  for (const SortEntry& entry : _order) {
    // DrawList::Add sets sequence to the command's position, so it serves as index as well as
    // tie-break.
    const DrawCommand& c = commands[entry.sequence];
    // Only the last batch is compared: textures A, B, A make three batches, since merging across B
    // would break the order.
    if (_out.batches.empty() || _out.batches.back().texture != c.texture) {
      _out.batches.push_back({c.texture, static_cast<int>(_out.vertices.size()), 0,
                              static_cast<int>(_out.indices.size()), 0, 0});
    }
    Batch& batch = _out.batches.back();
    // Read before the count grows: a second quad gets base 4, so its indices 0 1 2 0 2 3 become 4
    // 5 6 4 6 7.
    const int base = batch.vertexCount;
    _out.vertices.insert(_out.vertices.end(), vertices.begin() + c.firstVertex,
                         vertices.begin() + c.firstVertex + c.vertexCount);
    for (std::uint32_t i = 0; i < c.indexCount; ++i) _out.indices.push_back(indices[c.firstIndex + i] + base);
    batch.vertexCount += static_cast<int>(c.vertexCount);
    batch.indexCount += static_cast<int>(c.indexCount);
    ++batch.itemCount;
  }
  return _out;
}

}  // namespace render
