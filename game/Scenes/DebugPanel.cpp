/*
 * Builds the developer's canvas for a run: a dimmed panel with three read-outs and a column of
 * buttons, a separate button that folds it, and the frame-rate object. The buttons come from one
 * table that pairs a name with a CanvasScalerUI method, so a new entry there is enough to add one.
 * The panel is filled first and hidden afterwards, and the folding button then switches it on and
 * off.
 */
#include "Scenes/DebugPanel.h"

#if HH_DEBUG_PANEL
#include <string>
#include <utility>

#include "Framework/Scripts/Common/GlobalTimeScript.h"
#include "Framework/Scripts/UI/CanvasScalerUI.h"
#include "Gameplay/Scripts/Interface/Effect/FPS.h"
#include "Scenes/UiBuild.h"
#include "engine/scene/SceneObjects.h"

namespace {

using namespace UiBuild;

constexpr float2 LEFT{0.0f, 0.5f};
constexpr float2 TOP{0.5f, 1.0f};
constexpr float2 PANEL_SIZE{200.0f, 700.0f};
constexpr float ROW = 50.0f;
constexpr float CAPTION = 18.0f;

ui::Text& ReadOut(scene::GameObject& panel, const std::string& name, float y) {
  ui::Text& text = Label(Rect(panel, name, TOP, {0.0f, y}, {PANEL_SIZE.x - 16.0f, 30.0f}), "", CAPTION);
  text.outline = false;
  return text;
}

}  // namespace

void BuildDebugPanel(const GameServices& services) {
  ui::Canvas& canvas = Canvas("DebugCanvas", 40);
  scene::GameObject& root = canvas.GetGameObject();
  CanvasScalerUI& debug = root.AddComponent<CanvasScalerUI>();
  debug.globalTime = scene::FindObjectOfType<GlobalTimeScript>();

  // The offset is to the panel's centre: 200 / 2 + 8 = 108 leaves a gap of 8 units at the screen's
  // left edge.
  ui::RectTransform& panel = Rect(root, "DebugPanel", LEFT, {PANEL_SIZE.x / 2.0f + 8.0f, 0.0f}, PANEL_SIZE);
  Image(panel, "", DIM);
  scene::GameObject& body = panel.GetGameObject();
  debug.txt = ReadOut(body, "DebugTxt", -24.0f);
  debug.txt2 = ReadOut(body, "DebugTxt2", -54.0f);
  debug.txt3 = ReadOut(body, "DebugTxt3", -84.0f);
  // Each name serves as both the button's object name and its caption, and the method pointer is
  // called on the one CanvasScalerUI made above.
  const std::pair<const char*, void (CanvasScalerUI::*)()> handlers[] = {
      {"SetText", &CanvasScalerUI::SetText},       {"FetchNow", &CanvasScalerUI::FetchNow},
      {"showInter", &CanvasScalerUI::showInter},   {"showReward", &CanvasScalerUI::showReward},
      {"showBanner", &CanvasScalerUI::showBanner}, {"HideBanner", &CanvasScalerUI::HideBanner},
      {"SetNoAds", &CanvasScalerUI::SetNoAds},     {"testpopup", &CanvasScalerUI::testpopup},
      {"SendEvent", &CanvasScalerUI::SendEvent},   {"GetTimeSpamp", &CanvasScalerUI::GetTimeSpamp},
      {"PlayGame", &CanvasScalerUI::PlayGame},
  };
  // Eleven rows go from -130 down to -130 - 10 * 50 = -630, which still fits the panel's height of
  // 700. A twelfth would be centred at -680 and reach past the lower edge.
  float y = -130.0f;
  for (const auto& [name, handler] : handlers) {
    ui::Button& button = Button(body, name, TOP, {0.0f, y}, {PANEL_SIZE.x - 24.0f, ROW - 6.0f}, "ui_button_blue", name,
                                [ref = scene::Ref<CanvasScalerUI>(debug), handler] {
                                  if (ref) ((*ref).*handler)();
                                });
    button.GetGameObject().GetComponentInChildren<ui::Text>()->fontSize = CAPTION;
    button.navigable = false;  // the developer's pointer only: it lies over every screen
    y -= ROW;
  }
  body.SetActive(false);

  // A child of the root and not of the body, so it stays visible while the body is hidden. Its
  // centre is at -386, below the panel's lower edge at -350.
  ui::Button& fold = Button(root, "Debug", LEFT, {36.0f, -PANEL_SIZE.y / 2.0f - 36.0f}, {64.0f, 40.0f}, "ui_button_red",
                            "DBG", [panelRef = scene::Ref<scene::GameObject>(body)] {
                              if (panelRef) panelRef->SetActive(!panelRef->ActiveSelf());
                            });
  fold.GetGameObject().GetComponentInChildren<ui::Text>()->fontSize = CAPTION;
  fold.navigable = false;

  scene::GameObject::Create("FPS").AddComponent<FPS>(services.renderer);
}
#endif
