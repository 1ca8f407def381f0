#include "Framework/CommonFeatures/BoxTemplates.h"

#include <string>

#include "Framework/CommonFeatures/GDPRBox.h"
#include "Framework/CommonFeatures/NoInternetBox.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float4 DIM{0.0f, 0.0f, 0.0f, 0.6f};
constexpr float4 PANEL{0.16f, 0.18f, 0.26f, 1.0f};
constexpr float4 BUTTON{0.35f, 0.62f, 0.32f, 1.0f};

ui::RectTransform& Rect(scene::GameObject& object, float2 anchoredPosition, float2 size) {
  auto& rect = object.AddComponent<ui::RectTransform>();
  rect.anchoredPosition = anchoredPosition;
  rect.sizeDelta = size;
  return rect;
}

void AddText(scene::GameObject& parent, const std::string& name, const std::string& words, float2 position,
             float2 size, float fontSize) {
  scene::GameObject& object = parent.CreateChild(name);
  Rect(object, position, size);
  auto& text = object.AddComponent<ui::Text>();
  text.text = words;
  text.fontSize = fontSize;
  text.wrap = true;
  text.raycastTarget = false;
}

void AddButton(scene::GameObject& parent, const std::string& name, const std::string& caption,
                      float2 position) {
  scene::GameObject& object = parent.CreateChild(name);
  Rect(object, position, {190.0f, 64.0f});
  object.AddComponent<ui::Image>().color = BUTTON;
  AddText(object, "Caption", caption, {0.0f, 0.0f}, {190.0f, 64.0f}, 26.0f);
  object.AddComponent<ui::Button>();
}

// A popup canvas over a dimmed screen with a panel in the middle; returns the panel. A box that
// does not block taps lets the game go on under it.
template <class Box>
scene::GameObject& Frame(scene::GameObject& root, const std::string& title, float2 panelSize, bool blocksTaps) {
  root.AddComponent<ui::RectTransform>();
  root.AddComponent<ui::Canvas>();
  root.AddComponent<ui::CanvasScaler>();
  scene::GameObject& dimmer = root.CreateChild("Dim");
  dimmer.AddComponent<ui::RectTransform>().Stretch(0.0f, 0.0f, 0.0f, 0.0f);
  auto& dim = dimmer.AddComponent<ui::Image>();
  dim.color = DIM;
  dim.raycastTarget = blocksTaps;
  scene::GameObject& panel = root.CreateChild("MainPanel");
  auto& panelRect = Rect(panel, {0.0f, 0.0f}, panelSize);
  auto& panelImage = panel.AddComponent<ui::Image>();
  panelImage.color = PANEL;
  panelImage.raycastTarget = blocksTaps;
  AddText(panel, "Title", title, {0.0f, panelSize.y * 0.5f - 50.0f}, {panelSize.x - 40.0f, 60.0f}, 34.0f);
  Box& box = root.AddComponent<Box>();
  box.isPopup = true;
  box.mainPanel = &panelRect;
  return panel;
}

}  // namespace

void RegisterBoxTemplates() {
  scene::Resources::Register(std::string(BaseBox<NoInternetBox>::FOLDER) + "NoInternetBox", [](scene::GameObject& root) {
    scene::GameObject& panel = Frame<NoInternetBox>(root, "No internet", {460.0f, 240.0f}, false);
    AddText(panel, "Message", "Check your connection. The game goes on offline.", {0.0f, -25.0f}, {400.0f, 110.0f},
            24.0f);
  });
  scene::Resources::Register(std::string(BaseBox<GDPRBox>::FOLDER) + "GDPRBox", [](scene::GameObject& root) {
    scene::GameObject& panel = Frame<GDPRBox>(root, "Your privacy", {480.0f, 400.0f}, true);
    AddText(panel, "Message",
            "We show advertisements to keep the game free. May our partners use your data to make them "
            "fit you better?",
            {0.0f, 20.0f}, {420.0f, 180.0f}, 24.0f);
    AddButton(panel, GDPRBox::AGREE_BUTTON, "Agree", {-110.0f, -140.0f});
    AddButton(panel, GDPRBox::NO_AGREE_BUTTON, "No, thanks", {110.0f, -140.0f});
  });
}
