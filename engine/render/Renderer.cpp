/*
 * Collects a frame's drawing into one list and turns it into backend calls. Each submit method
 * appends to the shared list, using the camera as it stands at that moment where world positions
 * are involved, so the camera must be set before submitting. Render then builds the batches,
 * clears the target, draws, and empties the list for the next frame.
 */
#include "engine/render/Renderer.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/TrailMesh.h"

namespace render {

Renderer::Renderer(RenderBackend& backend, TextureBank& textures, FontLibrary* fonts)
    : _backend(backend), _textures(textures), _fonts(fonts) {}

void Renderer::Draw(const DrawItem& item) {
  if (_drawing) AppendSprite(_list, item, _camera);
}

void Renderer::Draw(const SpriteRenderer& sprite, const float4x4& world) {
  if (!_drawing) return;
  if (const auto item = sprite.ToDrawItem(world)) AppendSprite(_list, *item, _camera);
}

void Renderer::DrawTiled(const DrawItem& item, float2 size) {
  if (_drawing) AppendTiledSprite(_list, item, size, _camera);
}

void Renderer::Draw(const Trail& trail) {
  if (_drawing) AppendTrail(_list, trail, _camera);
}

void Renderer::DrawWorldText(std::string_view text, float3 position, const TextStyle& style) {
  if (!_fonts || !_drawing) return;
  AppendText(_list, *_fonts, text, _camera.WorldToScreen(position), style.size * _camera.PixelsPerUnit(), style,
             DrawPass::World);
}

void Renderer::DrawScreenText(std::string_view text, float2 position, const TextStyle& style) {
  if (!_fonts || !_drawing) return;
  AppendText(_list, *_fonts, text, position, style.size, style, DrawPass::Screen);
}

void Renderer::DrawGeometry(int texture, DrawPass pass, SortingLayer layer, int orderInLayer,
                            std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  if (_drawing) _list.Add(texture, DrawList::SortKey(pass, layer, orderInLayer), vertices, indices);
}

FrameStats Renderer::Render() {
  // With drawing off the returned counts are all 0.
  if (!_drawing) return {};
  const BatchList& batches = _batches.Build(_list);
  _backend.Clear(clearColor);
  _backend.Draw(batches, _textures);
  _list.Clear();
  return {batches.itemCount, static_cast<int>(batches.batches.size()), static_cast<int>(batches.vertices.size())};
}

}  // namespace render
