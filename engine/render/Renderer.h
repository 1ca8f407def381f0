#pragma once
// The frame's drawing front: gathers sprites, trails and text during the frame, then sorts and
// batches them once and hands the batches to a backend (SDL or null).
//
//   renderer.Draw(item) ... renderer.DrawWorldText("12", pos, style);
//   renderer.Render();      // clear, sort, batch, draw
//   window.SaveScreenshot(path);   // optional, before presenting
//   renderer.Present();
#include <span>
#include <string_view>

#include "engine/render/BatchBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureBank.h"
#include "engine/render/Trail.h"

namespace render {

class FontLibrary;

struct FrameStats {
  int items = 0;
  int drawCalls = 0;
  int vertices = 0;
};

class Renderer {
 public:
  // fonts may be null: text is then skipped.
  Renderer(RenderBackend& backend, TextureBank& textures, FontLibrary* fonts = nullptr);

  Camera& MainCamera() { return _camera; }
  // Null when text is skipped.
  FontLibrary* Fonts() const { return _fonts; }
  const Camera& MainCamera() const { return _camera; }
  float4 clearColor{0.08f, 0.1f, 0.08f, 1.0f};

  // Off, everything submitted is dropped and Render and Present leave the backend alone: a
  // headless run that nobody watches builds no batches.
  void SetDrawing(bool drawing) { _drawing = drawing; }
  bool IsDrawing() const { return _drawing; }

  void Draw(const DrawItem& item);
  void Draw(const SpriteRenderer& sprite, const float4x4& world);
  void Draw(const Trail& trail);
  // Repeats the item's sprite over a size x size area (world units) centred on its world origin.
  void DrawTiled(const DrawItem& item, float2 size);
  // Text centred (by style.anchor) on a world position; style.size is in world units.
  void DrawWorldText(std::string_view text, float3 position, const TextStyle& style);
  // Text at a logical screen point over everything of the world; style.size is in pixels.
  void DrawScreenText(std::string_view text, float2 position, const TextStyle& style);
  // Raw geometry in logical screen pixels (indices local to it), for the UI.
  void DrawGeometry(int texture, DrawPass pass, SortingLayer layer, int orderInLayer,
                    std::span<const SDL_Vertex> vertices, std::span<const int> indices);

  // Clears the target, draws everything submitted since the last Render, and starts a new list.
  FrameStats Render();
  void Present() {
    if (_drawing) _backend.Present();
  }

 private:
  RenderBackend& _backend;
  TextureBank& _textures;
  FontLibrary* _fonts;
  Camera _camera;
  DrawList _list;
  BatchBuilder _batches;
  bool _drawing = true;
};

}  // namespace render
