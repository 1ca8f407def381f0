/*
 * Builds a sample upgrade panel and a separate world-space health bar from the UI components,
 * using sprites parsed from text art as well as plain coloured images. BuildSamplePanel registers
 * the art first, then creates the objects from the back to the front, with small helpers for the
 * recurring parts. It returns pointers to two images that live on the created objects, so they are
 * valid just as long as those objects. The caller's registry has to hold exp_orb_0 already, since
 * it is not added here.
 */
#include "SamplePanel.h"

#include "engine/render/PixelArtParser.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

// Each letter is one pixel, coloured by the palette line. The middle rows and columns of both
// frames repeat, so slicing can stretch them while the outline and rounded corners keep their
// shape.
constexpr const char* FRAME_ART = R"(
palette  . transparent  k #1a1c2c  w #f4e8c8  W #fffaf0  o #c08a4a  b #3b5dc9  B #5d8ae8  L #8fb8ff
frame test_panel 12x12
..kkkkkkkk..
.kwwwwwwwwk.
kwWWWWWWWWok
kwWWWWWWWWok
kwWWWWWWWWok
kwWWWWWWWWok
kwWWWWWWWWok
kwWWWWWWWWok
kwWWWWWWWWok
kwoooooooook
.kooooooook.
..kkkkkkkk..
frame test_button 8x8
.kkkkkk.
kLLLLLLk
kBBBBBBk
kBBBBBBk
kBBBBBBk
kbbbbbbk
kbbbbbbk
.kkkkkk.
)";

// The position is an offset from the rect's anchor. Callers that want another anchor or pivot than
// the default set it afterwards, which changes what the same numbers mean.
ui::RectTransform& Part(scene::GameObject& parent, const char* name, float2 position, float2 size) {
  ui::RectTransform& rect = parent.CreateChild(name).AddComponent<ui::RectTransform>();
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

// The label's rect stretches over its parent, so text is placed by sizing the parent. It takes no
// pointer hits, which leaves a press on a caption to the control beneath it.
ui::Text& Label(scene::GameObject& parent, std::string text, float size, float4 colour) {
  ui::RectTransform& rect = Part(parent, "Label", {0, 0}, {0, 0});
  rect.Stretch();
  ui::Text& label = rect.GetGameObject().AddComponent<ui::Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.color = colour;
  label.raycastTarget = false;
  return label;
}

// Adds the image to an object that already exists, so that a panel, button or slider handle can
// carry its frame on its own object.
ui::Image& Sliced(scene::GameObject& object, const render::Sprite& sprite, float4 border, float scale) {
  ui::Image& image = object.AddComponent<ui::Image>();
  image.sprite = sprite;
  image.type = ui::ImageType::Sliced;
  image.border = border;
  image.borderScale = scale;
  return image;
}

// A bar's fill, filling its parent but for an inset frame.
void AddFill(scene::GameObject& bar, float inset, float amount, float4 colour) {
  ui::RectTransform& rect = Part(bar, "Fill", {0, 0}, {0, 0});
  // An inset of 3 in the 300 x 24 bar leaves 294 x 18 for a full fill; the amount then cuts that
  // area, not the bar's.
  rect.Stretch(inset);
  ui::Image& fill = rect.GetGameObject().AddComponent<ui::Image>();
  fill.type = ui::ImageType::Filled;
  fill.fillAmount = amount;
  fill.color = colour;
}

}  // namespace

SamplePanel BuildSamplePanel(render::SpriteRegistry& sprites) {
  // The sheet has to be registered before its two frames can be looked up by name.
  sprites.AddSheet(render::ParsePixelArt(FRAME_ART, "sample_panel"));
  const render::Sprite& panelArt = sprites.Get("test_panel");
  const render::Sprite& buttonArt = sprites.Get("test_button");
  const float4 ink(0.16f, 0.12f, 0.1f, 1.0f);
  SamplePanel sample;

  scene::GameObject& root = scene::GameObject::Create("Canvas");
  root.AddComponent<ui::RectTransform>();
  root.AddComponent<ui::CanvasScaler>();
  // Added last, so the rect and the scaler are already on the object when the canvas is created.
  ui::Canvas& canvas = root.AddComponent<ui::Canvas>();
  canvas.renderMode = ui::RenderMode::ScreenSpaceCamera;
  canvas.sortingLayerName = "Popup";

  // Comes before the panel in the tree and is therefore drawn behind it, dimming what lies under
  // the canvas.
  ui::RectTransform& shade = Part(root, "Shade", {0, 0}, {0, 0});
  shade.Stretch();
  shade.GetGameObject().AddComponent<ui::Image>().color = float4(0.0f, 0.0f, 0.0f, 0.45f);

  scene::GameObject& panel = Part(root, "Panel", {0, 0}, {440, 600}).GetGameObject();
  sample.panel = &Sliced(panel, panelArt, float4(3, 3, 3, 3), 6.0f);

  ui::RectTransform& title = Part(panel, "Title", {0, -30}, {400, 70});
  // Anchor and pivot are both at the top centre, so the offset of -30 puts the title's upper edge
  // 30 below the panel's, whatever the panel's height.
  title.SetAnchor({0.5f, 1.0f});
  title.pivot = {0.5f, 1.0f};
  ui::Text& titleText = Label(title.GetGameObject(), "Upgrades", 44.0f, float4(1.0f, 0.85f, 0.3f, 1.0f));
  titleText.bold = true;
  titleText.outline = true;
  titleText.outlineWidth = 3.0f;

  ui::RectTransform& price = Part(panel, "Price", {0, 170}, {400, 50});
  ui::Text& priceText = Label(price.GetGameObject(), "Attack +10%   200 <sprite=0>", 30.0f, ink);
  // The number in <sprite=0> is an index into this list, so the list needs at least one entry for
  // the mark to show the orb.
  priceText.sprites = {sprites.Get("exp_orb_0")};

  ui::RectTransform& note = Part(panel, "Note", {0, 95}, {380, 80});
  ui::Text& noteText = Label(note.GetGameObject(),
                             "Spend coins on <color=#d42c36>lasting</color> upgrades; they stay for every run.", 22.0f, ink);
  // The sentence has to break into lines within the 380 width of the note.
  noteText.wrap = true;

  scene::GameObject& bar = Part(panel, "Bar", {-40, 20}, {300, 24}).GetGameObject();
  bar.AddComponent<ui::Image>().color = float4(0.25f, 0.2f, 0.2f, 1.0f);
  AddFill(bar, 3.0f, 0.6f, float4(0.35f, 0.8f, 0.3f, 1.0f));

  scene::GameObject& timer = Part(panel, "Timer", {160, 20}, {60, 60}).GetGameObject();
  sample.timer = &timer.AddComponent<ui::Image>();
  sample.timer->type = ui::ImageType::Filled;
  sample.timer->fillMethod = ui::FillMethod::Radial360;
  sample.timer->fillOrigin = ui::FillOrigin::Top;
  // Part of a full turn starting at the top: 0.65 x 360 = 234 degrees.
  sample.timer->fillAmount = 0.65f;
  sample.timer->color = float4(0.9f, 0.45f, 0.2f, 1.0f);

  scene::GameObject& sliderObject = Part(panel, "Slider", {-40, -50}, {300, 20}).GetGameObject();
  sliderObject.AddComponent<ui::Image>().color = float4(0.6f, 0.55f, 0.5f, 1.0f);
  ui::Slider& slider = sliderObject.AddComponent<ui::Slider>();
  // Created with size 0, because the slider sizes its fill from the value.
  ui::RectTransform& sliderFill = Part(sliderObject, "Fill", {0, 0}, {0, 0});
  sliderFill.GetGameObject().AddComponent<ui::Image>().color = float4(0.3f, 0.5f, 0.9f, 1.0f);
  ui::RectTransform& handle = Part(sliderObject, "Handle", {0, 0}, {28, 16});
  Sliced(handle.GetGameObject(), buttonArt, float4(2, 2, 2, 2), 4.0f);
  // Both parts are handed to the slider before its first value is set.
  slider.fillRect = sliderFill;
  slider.handleRect = handle;
  slider.SetValueWithoutNotify(0.7f);

  scene::GameObject& toggleObject = Part(panel, "Toggle", {160, -50}, {44, 44}).GetGameObject();
  toggleObject.AddComponent<ui::Image>().color = float4(0.25f, 0.2f, 0.2f, 1.0f);
  ui::Toggle& toggle = toggleObject.AddComponent<ui::Toggle>();
  ui::RectTransform& check = Part(toggleObject, "Check", {0, 0}, {28, 28});
  check.GetGameObject().AddComponent<ui::Image>().color = float4(0.35f, 0.8f, 0.3f, 1.0f);
  // The toggle shows and hides this image according to its state, so the check needs no handling
  // of its own.
  toggle.graphic = check.GetGameObject().GetComponent<ui::Image>();

  ui::RectTransform& buttons = Part(panel, "Buttons", {0, 40}, {400, 90});
  // Anchored and pivoted at the bottom centre, so the row's lower edge stays 40 above the panel's.
  buttons.SetAnchor({0.5f, 0.0f});
  buttons.pivot = {0.5f, 0.0f};
  ui::LayoutGroup& row = buttons.GetGameObject().AddComponent<ui::LayoutGroup>();
  // Two buttons of 170 and one gap of 20 make 360, which centring places in the 400 wide row with
  // 20 left on each side. The group sets the positions, so the buttons are created at (0, 0).
  row.spacing = {20.0f, 0.0f};
  row.childAlignment = {0.5f, 0.5f};
  for (const char* name : {"Close", "Buy"}) {
    scene::GameObject& button = Part(buttons.GetGameObject(), name, {0, 0}, {170, 80}).GetGameObject();
    Sliced(button, buttonArt, float4(2, 3, 2, 2), 6.0f);
    ui::Button& control = button.AddComponent<ui::Button>();
    // Buy can be pressed and Close is disabled, so both looks appear side by side. The string_view
    // makes this compare characters; == on two char pointers would compare addresses.
    control.interactable = std::string_view(name) == "Buy";
    ui::Text& label = Label(button, name, 34.0f, float4(1.0f));
    label.outline = true;
  }

  // A health bar in the world, below the panel, as it would hang under the player.
  scene::GameObject& health = scene::GameObject::Create("HealthBar");
  health.transform.localPosition = float3(0.0f, -4.0f, 0.0f);
  // Canvas units become hundredths of a world unit, so the 120 x 16 bar measures 1.2 x 0.16 in the
  // world. The object's scale sets the size here, and no CanvasScaler is added.
  health.transform.localScale = float3(0.01f);
  ui::RectTransform& healthRect = health.AddComponent<ui::RectTransform>();
  healthRect.sizeDelta = {120.0f, 16.0f};
  ui::Canvas& world = health.AddComponent<ui::Canvas>();
  world.renderMode = ui::RenderMode::WorldSpace;
  world.sortingLayerName = "Unit";
  // The background image sits on the canvas object itself. The fill is its child and is drawn over
  // it, inset by 2 so that a dark rim remains.
  health.AddComponent<ui::Image>().color = float4(0.1f, 0.05f, 0.05f, 1.0f);
  AddFill(health, 2.0f, 0.7f, float4(0.85f, 0.15f, 0.2f, 1.0f));
  return sample;
}

}  // namespace uitest
