/*
 * Reads a sprite renderer from scene data, field by field, and fails at the field whose layer name
 * is unknown.
 */
#include "engine/render/SpriteRendererAuthoring.h"

#include <string>

#include "engine/render/AuthoringFields.h"
#include "engine/render/SpriteRegistry.h"

namespace render {

namespace {

SortingLayer ReadLayer(const core::DataReader& field) {
  const std::string name = field.AsString();
  const std::optional<SortingLayer> layer = SortingLayers::Find(name);
  // The dereference below relies on Fail not returning.
  if (!layer) field.Fail("unknown sorting layer '" + name + "'");
  return *layer;
}

}  // namespace

SpriteRendererAuthoring SpriteRendererAuthoring::Read(const core::DataReader& data) {
  SpriteRenderer renderer;
  renderer.sprite = ReadSprite(data["sprite"]);
  // An absent layer or color leaves the default that SpriteRenderer itself declares.
  if (data.Has("layer")) renderer.layer = ReadLayer(data["layer"]);
  renderer.orderInLayer = data.Int("order", 0);
  if (data.Has("color")) renderer.color = ReadColor(data["color"]);
  renderer.flipX = data.Bool("flipX", false);
  return SpriteRendererAuthoring{renderer};
}

}  // namespace render
