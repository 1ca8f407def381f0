/*
 * Builds overlay screens out of scene objects and UI components. Canvas makes the root, and Part
 * hangs a positioned rectangle under a given object; Label and TextButton build on Part and add
 * their components to the object it made. The returned references let callers adjust the pieces
 * further.
 */
#include "engine/services/OverlayParts.h"

#include "engine/scene/SceneObjects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace services::overlay {

scene::GameObject& Canvas(const std::string& name, int sortingOrder) {
  scene::GameObject& root = scene::GameObject::Create(name);
  // Without this the overlay would go away with the scene it was opened in.
  scene::DontDestroyOnLoad(root);
  root.AddComponent<ui::RectTransform>();
  root.AddComponent<ui::CanvasScaler>().matchWidthOrHeight = 0.5f;
  ui::Canvas& canvas = root.AddComponent<ui::Canvas>();
  canvas.renderMode = ui::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = sortingOrder;
  return root;
}

ui::RectTransform& Part(scene::GameObject& parent, const char* name, float2 position, float2 size) {
  ui::RectTransform& rect = parent.CreateChild(name).AddComponent<ui::RectTransform>();
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

ui::Image& Fill(scene::GameObject& object, float4 colour) {
  ui::Image& image = object.AddComponent<ui::Image>();
  image.color = colour;
  return image;
}

ui::Text& Label(scene::GameObject& parent, const char* name, std::string text, float2 position, float2 size,
                float fontSize, float4 colour) {
  ui::Text& label = Part(parent, name, position, size).GetGameObject().AddComponent<ui::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = colour;
  label.wrap = true;
  // Text takes no pointer hits, so a press on a button's caption reaches the button beneath.
  label.raycastTarget = false;
  return label;
}

ui::Button& TextButton(scene::GameObject& parent, const char* name, std::string text, float2 position, float2 size,
                       float4 colour, std::function<void()> onClick) {
  scene::GameObject& object = Part(parent, name, position, size).GetGameObject();
  Fill(object, colour);
  ui::Button& button = object.AddComponent<ui::Button>();
  button.onClick.Subscribe(std::move(onClick));
  // The caption scales with the button: a height of 60 gives a font size of 27. The dark panel
  // colour is meant to stand out on a bright fill.
  ui::Text& label = Label(object, "Label", std::move(text), {0.0f, 0.0f}, size, size.y * 0.45f, PANEL);
  label.bold = true;
  return button;
}

}  // namespace services::overlay
