/*
 * Builds the box templates in code and registers each under the path that its box type's Create
 * loads, so RegisterBoxTemplates has to run before a box is first created. Each builder starts
 * with Frame, which makes the canvas, dim, panel and title and adds the box component, then hangs
 * icons, texts or buttons on the returned panel. Child order matters: later siblings draw on top,
 * and BuildConfirmBox finds parts by index.
 */
#include "Framework/CommonFeatures/BoxTemplates.h"

#include <string>
#include <utility>

#include "Framework/CommonFeatures/ConfirmBox.h"
#include "Framework/CommonFeatures/GDPRBox.h"
#include "Framework/CommonFeatures/NoInternetBox.h"
#include "Framework/CommonFeatures/ReviewInAppController.h"
#include "Framework/CommonFeatures/ReviewInappBox.h"
#include "Framework/CommonFeatures/WaittingBox.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float4 DIM{0.05f, 0.03f, 0.08f, 0.62f};
constexpr float4 PANEL{0.98f, 0.94f, 0.84f, 1.0f};  // without art: the parchment's colour
constexpr float4 INK{0.29f, 0.17f, 0.10f, 1.0f};
constexpr float4 CAPTION_EDGE{0.16f, 0.10f, 0.08f, 1.0f};
constexpr float4 AGREE{0.46f, 0.80f, 0.34f, 1.0f};
constexpr float4 DECLINE{0.93f, 0.55f, 0.33f, 1.0f};
constexpr float PIXEL = 5.0f;  // rect units per art pixel on the panels and buttons
constexpr float2 BUTTON_SIZE{190.0f, 78.0f};

ui::RectTransform& Rect(scene::GameObject& object, float2 anchoredPosition, float2 size) {
  auto& rect = object.AddComponent<ui::RectTransform>();
  rect.anchoredPosition = anchoredPosition;
  rect.sizeDelta = size;
  return rect;
}

// The art tinted by `tint`; `plain` alone when no art is loaded (tests without a window).
ui::Image& AddArt(scene::GameObject& object, const char* sprite, float4 tint = float4(1.0f), float4 plain = float4(1.0f)) {
  auto& image = object.AddComponent<ui::Image>();
  // Off by default, so icons let taps through to what lies under them; buttons and panels set it
  // again through the returned reference.
  image.raycastTarget = false;
  const render::SpriteRegistry* sprites = render::SpriteRegistry::Main();
  const render::Sprite* art = sprites ? sprites->Find(sprite) : nullptr;
  if (art) image.sprite = *art;
  image.color = art ? tint : plain;
  return image;
}

// The border is in art pixels: at PIXEL 5, a border of 4 takes 20 rect units.
ui::Image& AddSlicedArt(scene::GameObject& object, const char* sprite, float4 border, float4 tint, float4 plain) {
  ui::Image& image = AddArt(object, sprite, tint, plain);
  image.type = ui::ImageType::Sliced;
  image.border = border;
  image.borderScale = PIXEL;
  return image;
}

ui::Image& AddIcon(scene::GameObject& parent, const std::string& name, const char* sprite, float2 position,
                   float2 size) {
  scene::GameObject& object = parent.CreateChild(name);
  Rect(object, position, size);
  return AddArt(object, sprite);
}

ui::Text& AddText(scene::GameObject& parent, const std::string& name, const std::string& words, float2 position,
                  float2 size, float fontSize) {
  scene::GameObject& object = parent.CreateChild(name);
  Rect(object, position, size);
  auto& text = object.AddComponent<ui::Text>();
  text.text = words;
  text.fontSize = fontSize;
  text.color = INK;
  text.wrap = true;
  // A tap on a caption or message goes to the art behind it.
  text.raycastTarget = false;
  return text;
}

// Hands back both components so that a builder can wire them into its box or restyle the caption.
struct ButtonParts {
  ui::Button& button;
  ui::Text& caption;
};

ButtonParts AddButton(scene::GameObject& parent, const std::string& name, const std::string& caption,
                      float2 position, float4 color) {
  scene::GameObject& object = parent.CreateChild(name);
  Rect(object, position, BUTTON_SIZE);
  // The colour serves as tint and as plain fill, so agree and decline still differ without art.
  // The image must take the pointer: the caption does not, so the button would get no taps.
  AddSlicedArt(object, "box_button_0", {3.0f, 5.0f, 3.0f, 3.0f}, color, color).raycastTarget = true;
  // Above the button's lip.
  ui::Text& text = AddText(object, "Caption", caption, {0.0f, 6.0f}, BUTTON_SIZE, 34.0f);
  text.color = float4(1.0f);
  text.bold = true;
  text.outline = true;
  text.outlineColor = CAPTION_EDGE;
  return {object.AddComponent<ui::Button>(), text};
}

// A popup canvas over a dimmed screen ("BlackGround") with a framed panel in the middle and its
// title near the top; returns the panel. A box that does not block taps lets the game go on
// under it.
template <class Box>
scene::GameObject& Frame(scene::GameObject& root, const std::string& title, float2 panelSize, bool blocksTaps = true) {
  root.AddComponent<ui::RectTransform>();
  root.AddComponent<ui::Canvas>();
  root.AddComponent<ui::CanvasScaler>();
  // First child, so it draws behind the panel; BuildConfirmBox also reads it as child 0.
  scene::GameObject& dim = root.CreateChild("BlackGround");
  dim.AddComponent<ui::RectTransform>().Stretch();
  auto& dimImage = dim.AddComponent<ui::Image>();
  dimImage.color = DIM;
  dimImage.raycastTarget = blocksTaps;
  scene::GameObject& panel = root.CreateChild("MainPanel");
  auto& panelRect = Rect(panel, {0.0f, 0.0f}, panelSize);
  AddSlicedArt(panel, "box_panel_0", float4(4.0f), float4(1.0f), PANEL).raycastTarget = blocksTaps;
  // Centred 62 units below the panel's top edge: a 400 high panel puts it at y 138. It must stay
  // the panel's first child, which BuildConfirmBox takes as the title.
  ui::Text& heading = AddText(panel, "Title", title, {0.0f, panelSize.y * 0.5f - 62.0f}, {panelSize.x - 60.0f, 60.0f},
                              40.0f);
  heading.bold = true;
  Box& box = root.AddComponent<Box>();
  // BaseBox reads these: Awake moves a popup's canvas to the popup layer, and DoAppear grows
  // mainPanel from zero scale. popupCanvas is not set here because Awake looks it up.
  box.isPopup = true;
  box.mainPanel = &panelRect;
  return panel;
}

// The key has to match the one Create builds from the same folder and type name; otherwise the
// template is not found and Create returns null.
template <class Box>
void Register(scene::TemplateBuilder builder) {
  scene::Resources::Register(BaseBox<Box>::FOLDER + core::TypeName<Box>(), std::move(builder));
}

void BuildConfirmBox(scene::GameObject& root) {
  scene::GameObject& panel = Frame<ConfirmBox>(root, "Are you sure?", {470.0f, 400.0f});
  auto& box = *root.GetComponent<ConfirmBox>();
  box.blackGround = &root.Child(0);
  box._titleMessage = panel.Child(0).GetComponent<ui::Text>();
  box._messageText = &AddText(panel, "Message", "", {0.0f, 20.0f}, {420.0f, 150.0f}, 30.0f);
  // Each button is 190 wide, so centres at -108 and 108 leave a gap of 26 between them.
  ButtonParts yes = AddButton(panel, "YesButton", "Yes", {-108.0f, -120.0f}, AGREE);
  ButtonParts no = AddButton(panel, "NoButton", "No", {108.0f, -120.0f}, DECLINE);
  box._yesButton = &yes.button;
  box._yesText = &yes.caption;
  box._noButton = &no.button;
  box._noText = &no.caption;
  // The ads mark sits on the yes button, left of its caption.
  box.adsIcon = &AddIcon(yes.button.GetGameObject(), "AdsIcon", "box_icon_ads_0", {-66.0f, 6.0f}, {35.0f, 25.0f});
  // Makes room for the icon, which covers x from -83.5 to -48.5 on a button whose left edge is at
  // -95.
  yes.caption.GetGameObject().GetComponent<ui::RectTransform>()->anchoredPosition = {20.0f, 6.0f};
  yes.caption.fontSize = 32.0f;
  scene::GameObject& close = panel.CreateChild("CloseButton");
  // Reaches 10 units past the panel's top right corner: 215 + 30 is 245 against a half width of
  // 235, and 180 + 30 is 210 against a half height of 200.
  Rect(close, {215.0f, 180.0f}, {60.0f, 60.0f});
  AddArt(close, "box_close_0").raycastTarget = true;
  box._closeButton = &close.AddComponent<ui::Button>();
}

void BuildReviewInappBox(scene::GameObject& root) {
  scene::GameObject& panel = Frame<ReviewInappBox>(root, "Rate the game", {480.0f, 460.0f});
  root.AddComponent<ReviewInAppController>();
  auto& box = *root.GetComponent<ReviewInappBox>();
  box.Content = &AddText(panel, "Content", "Tap a star to tell us how we are doing.", {0.0f, 75.0f},
                         {410.0f, 110.0f}, 28.0f);
  for (int star = 1; star <= 5; ++star) {
    scene::GameObject& object = panel.CreateChild(ReviewInappBox::STAR_BUTTON + std::to_string(star));
    // Star 3 is centred and stars 1 and 5 sit at -160 and 160; being 70 wide at steps of 80, they
    // leave gaps of 10.
    Rect(object, {(static_cast<float>(star) - 3.0f) * 80.0f, -40.0f}, {70.0f, 70.0f});
    AddArt(object, "box_star_0").raycastTarget = true;
    object.AddComponent<ui::Button>();
  }
  AddButton(panel, ReviewInappBox::RATE_BUTTON, "Rate", {0.0f, -155.0f}, AGREE);
}

}  // namespace

void RegisterBoxTemplates() {
  Register<NoInternetBox>([](scene::GameObject& root) {
    // With false the dim and the panel ignore the pointer, and as the icon and texts do too, no
    // graphic of this box stops a tap.
    scene::GameObject& panel = Frame<NoInternetBox>(root, "No internet", {460.0f, 400.0f}, false);
    AddIcon(panel, "Icon", "box_icon_nowifi_0", {0.0f, 40.0f}, {144.0f, 102.0f});
    AddText(panel, "Message", "Check your connection. The game goes on offline.", {0.0f, -110.0f},
            {390.0f, 100.0f}, 28.0f);
  });
  Register<GDPRBox>([](scene::GameObject& root) {
    scene::GameObject& panel = Frame<GDPRBox>(root, "Your privacy", {480.0f, 500.0f});
    AddIcon(panel, "Icon", "box_icon_shield_0", {0.0f, 110.0f}, {70.0f, 80.0f});
    AddText(panel, "Message",
            "We show advertisements to keep the game free. May our partners use your data to make them "
            "fit you better?",
            {0.0f, -20.0f}, {410.0f, 170.0f}, 27.0f);
    AddButton(panel, GDPRBox::AGREE_BUTTON, "Agree", {-108.0f, -170.0f}, AGREE);
    // Smaller than the 34 that AddButton sets, for the longer caption.
    AddButton(panel, GDPRBox::NO_AGREE_BUTTON, "No, thanks", {108.0f, -170.0f}, DECLINE).caption.fontSize = 28.0f;
  });
  Register<ConfirmBox>(BuildConfirmBox);
  Register<ReviewInappBox>(BuildReviewInappBox);
  // The dim and panel take the taps and there is no button, so the template itself gives the
  // player nothing to close it with.
  Register<WaittingBox>([](scene::GameObject& root) {
    scene::GameObject& panel = Frame<WaittingBox>(root, "Please wait", {360.0f, 300.0f});
    AddIcon(panel, "Icon", "box_icon_wait_0", {0.0f, -10.0f}, {60.0f, 80.0f});
    AddText(panel, "Message", "Getting your reward ready...", {0.0f, -95.0f}, {320.0f, 50.0f}, 24.0f);
  });
}
