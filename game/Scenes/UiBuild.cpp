/*
 * Builds the screens' widgets as scene objects with UI components attached, and returns a
 * reference to the component a caller goes on to adjust. Rect and Fill create a child object and
 * place it; Image, Sliced, Bar and Label then dress a rect that already exists. Button and Blocker
 * chain these steps into whole widgets. Nothing is kept here between calls: the objects belong to
 * the scene.
 */
#include "Scenes/UiBuild.h"

#include "Gameplay/Scripts/Interface/Manager/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/CanvasScaler.h"

namespace UiBuild {
namespace {

constexpr float CAPTION_SIZE = 30.0f;
constexpr float BUTTON_BORDER = 5.0f;
constexpr float BUTTON_PIXEL = 4.0f;

// A sprite that does not exist is bad data: the screen's build fails, and with it the start.
render::Sprite SpriteNamed(std::string_view name) {
  const render::SpriteRegistry* sprites = render::SpriteRegistry::Main();
  // Without a registry any name gives an empty sprite, so a misspelt one goes unnoticed there;
  // with one, only the empty name skips the lookup.
  if (sprites == nullptr || name.empty()) return {};
  return sprites->Get(name);
}

}  // namespace

ui::Canvas& Canvas(const std::string& name, int sortingOrder) {
  scene::GameObject& object = scene::GameObject::Create(name);
  object.AddComponent<ui::RectTransform>();
  // The scaler keeps its own defaults: no reference size is set here.
  object.AddComponent<ui::CanvasScaler>();
  ui::Canvas& canvas = object.AddComponent<ui::Canvas>();
  // Through the camera on the "UI" layer, so popup boxes (the layer above) open over the screens.
  canvas.renderMode = ui::RenderMode::ScreenSpaceCamera;
  canvas.sortingLayerName = "UI";
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

ui::RectTransform& Rect(scene::GameObject& parent, const std::string& name, float2 anchor, float2 position, float2 size) {
  ui::RectTransform& rect = parent.CreateChild(name).AddComponent<ui::RectTransform>();
  rect.SetAnchor(anchor);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

ui::RectTransform& Fill(scene::GameObject& parent, const std::string& name) {
  ui::RectTransform& rect = parent.CreateChild(name).AddComponent<ui::RectTransform>();
  rect.Stretch();
  return rect;
}

ui::Image& Image(ui::RectTransform& rect, std::string_view sprite, float4 color) {
  ui::Image& image = rect.GetGameObject().AddComponent<ui::Image>();
  image.sprite = SpriteNamed(sprite);
  image.color = color;
  return image;
}

// One border width serves all four sides, and the sprite keeps its own colours because Image's
// default tint is white.
ui::Image& Sliced(ui::RectTransform& rect, std::string_view sprite, float border, float pixel) {
  ui::Image& image = Image(rect, sprite);
  image.type = ui::ImageType::Sliced;
  image.border = float4(border);
  image.borderScale = pixel;
  return image;
}

// Returns the inner image, not the back, so the caller changes the part that fills. A rect named
// "Health" gets a child "HealthFill".
ui::Image& Bar(ui::RectTransform& rect, float4 back, float4 fill, float inset) {
  Image(rect, "", back);
  ui::RectTransform& inner = Fill(rect.GetGameObject(), rect.GetGameObject().Name() + "Fill");
  inner.Stretch(inset);
  ui::Image& bar = Image(inner, "", fill);
  bar.type = ui::ImageType::Filled;
  bar.fillMethod = ui::FillMethod::Horizontal;
  bar.fillOrigin = ui::FillOrigin::Left;
  bar.raycastTarget = false;
  return bar;
}

ui::Text& Label(ui::RectTransform& rect, std::string text, float size, float4 color, ui::TextAlign align) {
  ui::Text& label = rect.GetGameObject().AddComponent<ui::Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  label.alignment = align;
  label.bold = true;
  label.outline = true;
  label.outlineColor = INK;
  // Text lies over the control it names, so it must not take the press meant for that control.
  label.raycastTarget = false;
  return label;
}

// Appends in order, so a second call adds after the first one's sprites, and an empty name still
// takes up a place.
void InlineSprites(ui::Text& text, const std::vector<std::string_view>& sprites) {
  for (std::string_view name : sprites) text.sprites.push_back(SpriteNamed(name));
}

ui::Button& Button(scene::GameObject& parent, const std::string& name, float2 anchor, float2 position, float2 size,
                   std::string_view frame, const std::string& caption, std::function<void()> onClick) {
  ui::RectTransform& rect = Rect(parent, name, anchor, position, size);
  // A 5-pixel border at 4 units a pixel draws 20 canvas units wide.
  Sliced(rect, frame, BUTTON_BORDER, BUTTON_PIXEL);
  ui::Button& button = rect.GetGameObject().AddComponent<ui::Button>();
  // Every screen button clicks, through the scene's sound manager while there is one.
  button.onClick.Subscribe([] {
    // Looked up at each press, not at build time, so a button may be built before the sound
    // manager exists or outlive it.
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
  });
  // An empty function would throw when called, so it is never subscribed.
  if (onClick) button.onClick.Subscribe(std::move(onClick));
  // The caption is a child with its own name, "PlayCaption" under "Play", which leaves the
  // button's name to the button.
  if (!caption.empty()) Label(Fill(rect.GetGameObject(), name + "Caption"), caption, CAPTION_SIZE);
  return button;
}

// Covers its parent only, so the parent must span the screen. The image stays a raycast target,
// unlike labels and bar fills, even when its colour is transparent.
ui::CanvasGroup& Blocker(scene::GameObject& parent, const std::string& name, float4 color) {
  ui::RectTransform& rect = Fill(parent, name);
  Image(rect, "", color);
  return rect.GetGameObject().AddComponent<ui::CanvasGroup>();
}

}  // namespace UiBuild
