/*
 * Builds everything a run shows: the HUD, the health bar in the world, the on-screen stick, the
 * popup panels and the loading screen. One UiManager on the HUD object ties them together; each
 * helper stores in it the texts, images and panels it made, and most buttons call back into it
 * through OnManager. Canvas orders stack the parts: stick -1, HUD 0, level-up 10, pause 15,
 * revive, lose and win 20. RegisterRunScreenTemplates has to run before BuildRunScreens, which
 * loads the boss sign it registers.
 */
#include "Scenes/RunScreens.h"

#include <array>

#include "Gameplay/Scripts/Interface/Effect/CoinEffect.h"
#include "Gameplay/Scripts/Interface/Effect/FloatingJoystick.h"
#include "Gameplay/Scripts/Interface/Effect/PanelEffect.h"
#include "Gameplay/Scripts/Interface/Effect/SignEffect.h"
#include "Gameplay/Scripts/Interface/Effect/WinCanvasEffect.h"
#include "Gameplay/Scripts/Interface/Manager/SkillManager.h"
#include "Gameplay/Scripts/Interface/Manager/UiManager.h"
#include "Scenes/LoadingScreen.h"
#include "Gameplay/Scripts/Interface/Other/Widgets.h"
#include "Scenes/UiBuild.h"
#include "engine/render/SceneSprite.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/scene/Resources.h"

namespace {

using namespace UiBuild;

// Anchors are fractions of the parent, with y growing upwards. Offsets below are measured from
// them to a widget's centre, so a widget under TOP has a negative y.
constexpr float2 TOP{0.5f, 1.0f};
constexpr float2 TOP_LEFT{0.0f, 1.0f};
constexpr float2 TOP_RIGHT{1.0f, 1.0f};
constexpr float2 CENTRE{0.5f, 0.5f};
constexpr float2 BOTTOM{0.5f, 0.0f};
constexpr const char* BOSS_SIGN = "Prefabs/Ui/BossWarningSign";
constexpr float4 EXP_BLUE{0.35f, 0.75f, 1.0f, 1.0f};
constexpr float4 HEALTH_RED{0.92f, 0.22f, 0.2f, 1.0f};
constexpr int HUD_SLOTS = 6;
// With the 14 unit margin a counter covers 14 to 262 from its side, so the two need a canvas at
// least 524 units wide to stay apart.
constexpr float COUNTER_WIDTH = 248.0f;
constexpr float4 SELECTED_CARD{1.0f, 0.72f, 0.45f, 1.0f};
// A 40 high counter covers -78 to -118 here, just clear of the clock, which ends at -73.
constexpr float COUNTER_ROW_Y = -98.0f;
constexpr float SLOT_SIZE = 36.0f;
// Leaves 4 units between slots. Six centres run from 26 to 226, so a row covers 8 to 244 units
// from its side.
constexpr float SLOT_PITCH = 40.0f;
constexpr float SLOT_EDGE = 26.0f;  // the first slot's centre from its side of the screen
// Puts the slots' lower edge 2 units above the end of the HUD band, whatever its height. For a
// band of 160 the centre would be 18 + 2 - 160 = -140 and the slots would cover -122 to -158.
constexpr float SLOT_ROW_Y = SLOT_SIZE / 2.0f + 2.0f - RUN_HUD_BAND_HEIGHT;

// Calls a handler of the scene's run manager while it lives.
template <class F>
std::function<void()> OnManager(UiManager& manager, F handler) {
  // The handler gets the manager as an argument at the time of the call, so the lambdas passed in
  // need no capture and keep no plain reference that could outlive the scene.
  return [ref = scene::Ref<UiManager>(manager), handler] {
    if (ref) handler(*ref);
  };
}

// Makes the framed body that the popup panels share and returns it for their content. The banner
// is centred on the body's top edge, so 38 of its 76 units stand above the body and 38 cover its
// upper part; content has to start lower than that.
ui::RectTransform& PanelBody(scene::GameObject& panel, const std::string& title, float2 size) {
  ui::RectTransform& body = Rect(panel, "Body", CENTRE, {0.0f, 0.0f}, size);
  Sliced(body, "ui_panel", 6.0f, 4.0f);
  ui::RectTransform& banner = Rect(body.GetGameObject(), "Banner", TOP, {0.0f, 0.0f}, {size.x - 60.0f, 76.0f});
  Sliced(banner, "ui_button_red", 5.0f, 4.0f);
  Label(Fill(banner.GetGameObject(), "Title"), title, 40.0f, WHITE);
  return body;
}

// The panel's body pops in each time the panel is shown.
void PopsIn(scene::GameObject& panel, ui::RectTransform& body) { panel.AddComponent<PanelEffect>().panel = body.GetGameObject(); }

// A hidden full-screen panel on its own canvas, drawn at `order`.
scene::GameObject& Panel(const std::string& name, int order) {
  scene::GameObject& canvas = Canvas(name + "Canvas", order).GetGameObject();
  // The panel comes back active, and each caller hides it at the point that suits it: the level-up
  // panel before its manager is added, the others once they are filled. Only the panel is
  // switched, not the canvas around it.
  scene::GameObject& panel = Blocker(canvas, name, DIM).GetGameObject();
  return panel;
}

// An icon and a count, left-aligned so the count grows away from the icon.
ui::Text& AddCounter(scene::GameObject& hud, const std::string& name, float2 anchor, float2 position,
                     std::string_view icon, float4 colour) {
  ui::RectTransform& box = Rect(hud, name, anchor, position, {COUNTER_WIDTH, 40.0f});
  Image(Rect(box.GetGameObject(), name + "Icon", {0.0f, 0.5f}, {18.0f, 0.0f}, {34.0f, 34.0f}), icon);
  // The text takes what the icon leaves: 248 - 44 = 204 units, centred at 44 + 102 = 146. It
  // therefore starts at 44, 9 units past the icon's edge at 35, and ends with the box.
  const float textWidth = COUNTER_WIDTH - 44.0f;
  return Label(Rect(box.GetGameObject(), name + "Text", {0.0f, 0.5f}, {44.0f + textWidth / 2.0f, 0.0f}, {textWidth, 40.0f}),
               "0", 28.0f, colour, ui::TextAlign::Left);
}

// The top band, three thin rows over the field: level, clock and pause; kills and coins; the
// owned skills. Everything else of the screen is the field.
void AddTopBar(scene::GameObject& hud, UiManager& manager) {
  ui::RectTransform& exp = Rect(hud, "ExpBar", TOP, {0.0f, -10.0f}, {540.0f, 20.0f});
  manager.expFill = Bar(exp, INK, EXP_BLUE, 3.0f);
  // A run starts without experience, so the bar is emptied here and not left at whatever Bar gives
  // it.
  manager.expFill->fillAmount = 0.0f;
  ui::RectTransform& level = Rect(hud, "Level", TOP_LEFT, {58.0f, -48.0f}, {100.0f, 38.0f});
  Sliced(level, "ui_panel_dark", 6.0f, 3.0f);
  Label(Rect(level.GetGameObject(), "LevelCaption", {0.0f, 0.5f}, {24.0f, 0.0f}, {40.0f, 30.0f}), "LV", 18.0f);
  manager.levelText = Label(Rect(level.GetGameObject(), "LevelText", {1.0f, 0.5f}, {-32.0f, 0.0f}, {56.0f, 34.0f}), "1", 28.0f, GOLD);

  manager.timeText = Label(Rect(hud, "Clock", TOP, {0.0f, -48.0f}, {200.0f, 50.0f}), "0:00", 42.0f);

  // Kills and coins get a row of their own under the clock, each half as wide as the screen, so
  // no count, however long, runs into the clock or the other count.
  manager.enemyDeadText = AddCounter(hud, "Kills", TOP_LEFT, {COUNTER_WIDTH / 2.0f + 14.0f, COUNTER_ROW_Y},
                                     "icon_skull", WHITE);
  manager.coinText = AddCounter(hud, "Coins", TOP_RIGHT, {-COUNTER_WIDTH / 2.0f - 14.0f, COUNTER_ROW_Y},
                                "icon_coin", GOLD);

  ui::Button& pause = Button(hud, "Pause", TOP_RIGHT, {-38.0f, -48.0f}, {56.0f, 56.0f}, "ui_button_blue", "",
                             OnManager(manager, [](UiManager& m) { m.PauseGameButton(); }));
  // Escape and Start work it; the keys that submit a selection must not pause a walking player.
  pause.navigable = false;
  // The icon covers the whole button, so it must let the pointer through or the button could not
  // be pressed.
  Image(Fill(pause.GetGameObject(), "PauseIcon"), "icon_pause").raycastTarget = false;
}

// Half a row of HUD slots for owned skills, on the left half of the screen or the right, left to
// right; returns the icon of each slot (hidden until owned).
std::vector<scene::Ref<ui::Image>> AddSkillSlots(scene::GameObject& hud, const std::string& name, bool right) {
  std::vector<scene::Ref<ui::Image>> icons;
  for (int i = 0; i < HUD_SLOTS; ++i) {
    // Slots are counted from the screen's side, so the right row is reversed to still read left to
    // right: its slot 0 is 226 units from the right edge and its slot 5 only 26, while on the left
    // slot 0 is the one at 26.
    const float fromEdge = SLOT_EDGE + SLOT_PITCH * static_cast<float>(right ? HUD_SLOTS - 1 - i : i);
    ui::RectTransform& slot = Rect(hud, name + std::to_string(i), right ? TOP_RIGHT : TOP_LEFT,
                                   {right ? -fromEdge : fromEdge, SLOT_ROW_Y}, {SLOT_SIZE, SLOT_SIZE});
    Sliced(slot, "ui_slot", 4.0f, 2.0f).color.a = 0.6f;
    ui::RectTransform& icon = Fill(slot.GetGameObject(), "Icon");
    icon.Stretch(4.0f);
    ui::Image& image = Image(icon, "");
    image.raycastTarget = false;
    // Only the icon is hidden; the slot's frame stays visible and marks a free place.
    icon.GetGameObject().SetActive(false);
    icons.push_back(image);
  }
  // The order is the order on screen, front being the leftmost slot; AddSkillChoice relies on this
  // for the first weapon.
  return icons;
}

void AddBossWarning(scene::GameObject& hud, UiManager& manager) {
  // High enough that its line ends above the gardener, whom the camera keeps a unit over the middle.
  ui::RectTransform& warning = Rect(hud, "BossWarning", TOP, {0.0f, -250.0f}, {120.0f, 120.0f});
  ui::Image& image = Image(warning, "ui_warning");
  image.raycastTarget = false;
  // Hangs from the icon's lower edge as its child, so hiding the icon's object hides the line as
  // well. The icon ends at -310 and the text at -365.
  Label(Rect(warning.GetGameObject(), "BossWarningText", BOTTOM, {0.0f, -30.0f}, {400.0f, 50.0f}), "BOSS INCOMING!",
        36.0f, float4(1.0f, 0.35f, 0.3f, 1.0f));
  warning.GetGameObject().SetActive(false);
  manager.bossWarning = image;
  // Finds the template only under the name RegisterRunScreenTemplates used, so both go through
  // BOSS_SIGN.
  manager.bossWarningSign = scene::Resources::Load(BOSS_SIGN);
}

// The bar stands in the world and not on the HUD canvas, so its sizes are world units: 1.2 wide,
// 0.16 high, with a border of 0.03.
void AddHealthBar(UiManager& manager) {
  scene::GameObject& holder = scene::GameObject::Create("PlayerHealth");
  holder.AddComponent<ui::RectTransform>().sizeDelta = {1.2f, 0.16f};
  ui::Canvas& canvas = holder.AddComponent<ui::Canvas>();
  canvas.renderMode = ui::RenderMode::WorldSpace;
  canvas.sortingLayerName = "UI";
  // Placed 0.72 below the holder's origin. Moving the holder, which the manager keeps, moves the
  // bar and preserves that distance.
  ui::RectTransform& bar = Rect(holder, "HealthBar", CENTRE, {0.0f, -0.72f}, {1.2f, 0.16f});
  manager.playerHealthImage = Bar(bar, INK, HEALTH_RED, 0.03f);
  // The manager gets both parts: the fill image to show the ratio, and the holder to move or hide
  // the bar as a whole.
  manager.playerHealth = holder;
}


// Builds one offer card and returns its SkillButton with every reference filled in. The index
// counts from 0 and the object name from 1, so index 0 is "Skill1", the name scripted presses use.
SkillButton& AddSkillCard(scene::GameObject& body, int index) {
  const std::string name = "Skill" + std::to_string(index + 1);
  // The centres step down by 178 for a height of 166, leaving gaps of 12: -190, -368 and -546 for
  // the first three. The third ends at -629, above the reroll button, whose top is at -686 in the
  // 780 high body.
  ui::Button& click = Button(body, name, TOP, {0.0f, -190.0f - 178.0f * static_cast<float>(index)}, {480.0f, 166.0f},
                             "ui_card_active", "", {});
  // The offer that A or Enter would take shows in a deeper shade.
  click.colors.selected = SELECTED_CARD;
  scene::GameObject& card = click.GetGameObject();
  SkillButton& skill = card.AddComponent<SkillButton>();
  // The card's frame is the button's own image. The two frame names below let the card change its
  // look between a weapon and a boost without building another one.
  skill.skillBackGround = card.GetComponent<ui::Image>();
  skill.activeSkillSprite = "ui_card_active";
  skill.passiveSkillSprite = "ui_card_passive";
  skill.healSprite = "icon_heal";
  // Subscribed here and not passed to Button, because the SkillButton sits on the object that
  // Button has just created.
  click.onClick.Subscribe([ref = scene::Ref<SkillButton>(skill)] {
    if (ref) ref->UpdateSkill();
  });

  ui::RectTransform& iconFrame = Rect(card, "IconFrame", {0.0f, 0.5f}, {78.0f, 6.0f}, {116.0f, 116.0f});
  Sliced(iconFrame, "ui_slot", 4.0f, 4.0f).raycastTarget = false;
  ui::RectTransform& icon = Fill(iconFrame.GetGameObject(), "Icon");
  icon.Stretch(14.0f);
  skill.skillIcon = Image(icon, "");
  skill.skillIcon->raycastTarget = false;
  Label(Rect(card, "Key", {0.0f, 1.0f}, {22.0f, -22.0f}, {36.0f, 36.0f}), std::to_string(index + 1), 24.0f, GOLD);

  skill.skillName = Label(Rect(card, "Name", {0.0f, 1.0f}, {300.0f, -34.0f}, {300.0f, 40.0f}), "", 26.0f, WHITE,
                          ui::TextAlign::Left);
  ui::Text& description = Label(Rect(card, "Description", {0.0f, 0.5f}, {300.0f, 4.0f}, {300.0f, 56.0f}), "", 20.0f,
                                WHITE, ui::TextAlign::Left);
  // Descriptions can be longer than the 300 unit line, so they wrap inside the 56 unit high box.
  description.wrap = true;
  skill.skillDescription = description;

  // Each place has an empty star with a full one as its child, and only the full star goes into
  // skillStars. Hiding it leaves the empty star showing, so the row keeps its length at any level.
  // The places start at 170 and are 38 apart.
  for (int s = 0; s < SkillButton::STARS; ++s) {
    ui::RectTransform& slot =
        Rect(card, "StarSlot" + std::to_string(s), {0.0f, 0.0f}, {170.0f + 38.0f * static_cast<float>(s), 30.0f}, {34.0f, 34.0f});
    Image(slot, "ui_star_empty").raycastTarget = false;
    ui::Image& star = Image(Fill(slot.GetGameObject(), "Star"), "icon_star");
    star.raycastTarget = false;
    skill.skillStars[static_cast<size_t>(s)] = star;
  }

  // On the icon's lower edge, clear of the name.
  ui::RectTransform& badge = Rect(card, "New", {0.0f, 0.0f}, {78.0f, 22.0f}, {88.0f, 36.0f});
  Image(badge, "ui_new_badge").raycastTarget = false;
  // Kept as an object and not as an image, so that the badge can be switched on and off as a
  // whole.
  skill.newImage = badge.GetGameObject();

  // This tag and the boost tag below share the same place, so showing both at once would print one
  // word over the other. The card holds each separately to be able to choose.
  ui::RectTransform& weapon = Rect(card, "WeaponTag", {1.0f, 0.0f}, {-72.0f, 26.0f}, {110.0f, 30.0f});
  Label(weapon, "WEAPON", 20.0f, float4(1.0f, 0.9f, 0.6f, 1.0f));
  skill.activeSkillHolder = weapon.GetGameObject();
  ui::RectTransform& boost = Rect(card, "BoostTag", {1.0f, 0.0f}, {-72.0f, 26.0f}, {110.0f, 30.0f});
  Label(boost, "BOOST", 20.0f, float4(0.75f, 0.95f, 1.0f, 1.0f));
  skill.passiveSkillHolder = boost.GetGameObject();
  return skill;
}

// Fills the level-up panel and hands the HUD's skill slots over to its SkillManager. The slots are
// taken by value and moved in, so the choice owns the lists while the icons themselves stay on the
// HUD.
void AddSkillChoice(UiManager& manager, std::shared_ptr<const SkillDatas> skills,
                    std::vector<scene::Ref<ui::Image>> activeSlots, std::vector<scene::Ref<ui::Image>> passiveSlots) {
  scene::GameObject& panel = Panel("LevelUpPanel", 10);
  ui::RectTransform& body = PanelBody(panel, "LEVEL UP!", {520.0f, 780.0f});
  // Created hidden: the choice's creation steps wait for its first showing.
  panel.SetActive(false);
  SkillManager& choice = panel.AddComponent<SkillManager>();
  choice.skillData = std::move(skills);
  choice.panel = body.GetGameObject();
  // skillButtons is indexed like the offers, so card i shows offer i. A change to
  // SkillRoll::OFFERS also needs room in the body and names in PressableControls.
  for (int i = 0; i < SkillRoll::OFFERS; ++i) choice.skillButtons[static_cast<size_t>(i)] = AddSkillCard(body.GetGameObject(), i);
  ui::Button& reroll = Button(body.GetGameObject(), "Reroll", BOTTOM, {0.0f, 56.0f}, {260.0f, 76.0f}, "ui_button_blue", "",
                              [ref = scene::Ref<SkillManager>(choice)] {
                                if (ref) ref->RollSkillAds();
                              });
  // The caption is added apart from the button because it mixes a picture with words: the tag
  // <sprite=0> stands for icon_video, the one entry in the list given to InlineSprites.
  ui::Text& caption = Label(Fill(reroll.GetGameObject(), "RerollCaption"), "<sprite=0> REROLL", 30.0f);
  InlineSprites(caption, {"icon_video"});
  choice.activeSkillHolder = std::move(activeSlots);
  choice.passiveSkillHolder = std::move(passiveSlots);
  if (!choice.activeSkillHolder.empty()) {
    // Shows the first weapon of the catalogue in the leftmost slot from the start. It reads
    // through choice.skillData since skills has been moved from by now. The test above covers only
    // the slots: activeSkill must have at least one entry, as front() on an empty list is
    // undefined.
    Widgets::SetSprite(choice.activeSkillHolder.front(), choice.skillData->activeSkill.front()._smallIcon);
    Widgets::SetShown(choice.activeSkillHolder.front(), true);
  }
  manager.upgratePanel = panel;
}

// Here y runs from the body's lower edge up to the button's centre. Buttons are 84 high, so steps
// of 100 leave gaps of 16.
ui::Button& PanelButton(ui::RectTransform& body, const std::string& name, float y, std::string_view frame,
                        const std::string& caption, std::function<void()> onClick) {
  return Button(body.GetGameObject(), name, BOTTOM, {0.0f, y}, {300.0f, 84.0f}, frame, caption, std::move(onClick));
}

// Shared by the pause, lose and win panels. It takes the lowest 192 units of the body, so anything
// else has to sit above that; Resume at 250 starts at 208.
void AddLeaveButtons(ui::RectTransform& body, UiManager& manager, const std::string& restartCaption) {
  PanelButton(body, "Restart", 150.0f, "ui_button_green", restartCaption,
              OnManager(manager, [](UiManager& m) { m.Restart(); }));
  PanelButton(body, "Home", 50.0f, "ui_button_blue", "HOME", OnManager(manager, [](UiManager& m) { m.ReturnMainHome(); }));
}

// A hidden panel that pops in with its titled body, held in `slot`; `fill` adds what the body holds.
template <class F>
void AddPoppingPanel(scene::Ref<scene::GameObject>& slot, const std::string& name, int order, const std::string& title,
                     float2 size, F&& fill) {
  scene::GameObject& panel = Panel(name, order);
  ui::RectTransform& body = PanelBody(panel, title, size);
  PopsIn(panel, body);
  // Runs at once, before this function returns, so a filler may capture the manager by reference.
  // The button handlers it creates live longer and go through OnManager instead.
  fill(body);
  // Hidden only when the body and its effect are complete, so the panel's first showing finds
  // everything in place.
  panel.SetActive(false);
  slot = panel;
}

void AddPausePanel(UiManager& manager) {
  AddPoppingPanel(manager.pausePanel, "PausePanel", 15, "PAUSED", {420.0f, 460.0f}, [&manager](ui::RectTransform& body) {
    // Resume calls the same PauseGameButton as the HUD's pause button, so that one method has to
    // serve both directions.
    PanelButton(body, "Resume", 250.0f, "ui_button_yellow", "RESUME",
                OnManager(manager, [](UiManager& m) { m.PauseGameButton(); }));
    AddLeaveButtons(body, manager, "RESTART");
  });
}

void AddRevivePanel(UiManager& manager) {
  // At order 20 the panel covers the HUD, the level-up choice and the pause panel, but stays under
  // the loading screen at 100.
  AddPoppingPanel(manager.revivePanel, "RevivePanel", 20, "REVIVE?", {420.0f, 520.0f}, [&manager](ui::RectTransform& body) {
    Label(Rect(body.GetGameObject(), "ReviveHint", TOP, {0.0f, -110.0f}, {380.0f, 40.0f}), "Watch a video to fight on",
          24.0f, INK)
        .outline = false;
    manager.timeRevive = Label(Rect(body.GetGameObject(), "Countdown", CENTRE, {0.0f, 40.0f}, {200.0f, 120.0f}), "5",
                               110.0f, GOLD);
    // Its centre is 90 above that of NoThanks, which leaves 6 units between the two 84 high
    // buttons.
    ui::Button& revive = PanelButton(body, "Revive", 130.0f, "ui_button_green", "",
                                     OnManager(manager, [](UiManager& m) { m.Revive(); }));
    ui::Text& caption = Label(Fill(revive.GetGameObject(), "ReviveCaption"), "<sprite=0> REVIVE", 32.0f);
    InlineSprites(caption, {"icon_video"});
    PanelButton(body, "NoThanks", 40.0f, "ui_button_red", "NO THANKS",
                OnManager(manager, [](UiManager& m) { m.Nothank(); }));
  });
}

void AddLosePanel(UiManager& manager) {
  AddPoppingPanel(manager.losePanel, "LosePanel", 20, "DEFEATED", {420.0f, 420.0f}, [&manager](ui::RectTransform& body) {
    Label(Rect(body.GetGameObject(), "LoseHint", TOP, {0.0f, -120.0f}, {380.0f, 60.0f}), "The horde took the garden",
          26.0f, INK)
        .outline = false;
    AddLeaveButtons(body, manager, "RETRY");
  });
}

// Coins burst from the panel's middle and fly to the coins won.
void AddCoinBurst(scene::GameObject& body, ui::RectTransform& counter) {
  constexpr int COINS = 8;
  // The burst object only marks the starting point and carries the effect. The coins are its
  // siblings under the body and begin at the same spot, 106 units below the centre of the coin
  // count they head for.
  ui::RectTransform& burst = Rect(body, "CoinBurst", CENTRE, {0.0f, -110.0f}, {10.0f, 10.0f});
  CoinEffect& effect = burst.GetGameObject().AddComponent<CoinEffect>();
  effect.targetPos = counter;
  for (int i = 0; i < COINS; ++i) {
    ui::RectTransform& coin = Rect(body, "BurstCoin" + std::to_string(i), CENTRE, {0.0f, -110.0f}, {36.0f, 36.0f});
    Image(coin, "icon_coin").raycastTarget = false;
    effect.coins.push_back(coin);
  }
}

// Does not use AddPoppingPanel, because the light and the star belong to the panel and not to the
// body, and WinCanvasEffect takes the place of PanelEffect here.
void AddWinPanel(UiManager& manager) {
  scene::GameObject& panel = Panel("WinPanel", 20);
  // Over the panel's banner, the light turns behind the star and the star blinks.
  constexpr float2 STAR_AT{0.0f, 330.0f};
  // The body's top is at 280 and its banner covers 242 to 318. Around 330 the star covers 286 to
  // 374 and so overlaps the banner's upper part, while the light reaches from 210 to 450.
  ui::RectTransform& light = Rect(panel, "WinLight", CENTRE, STAR_AT, {240.0f, 240.0f});
  Image(light, "ui_light", float4(1.0f, 0.95f, 0.7f, 0.8f)).raycastTarget = false;
  ui::RectTransform& body = PanelBody(panel, "VICTORY!", {440.0f, 560.0f});
  scene::GameObject& b = body.GetGameObject();
  ui::Image& star = Image(Rect(panel, "WinStar", CENTRE, STAR_AT, {88.0f, 88.0f}), "icon_star");
  star.raycastTarget = false;
  WinCanvasEffect& effect = panel.AddComponent<WinCanvasEffect>();
  effect.lightEffect = light.GetGameObject();
  effect.starEffect = star;
  // The effect needs the body as well as the light and the star, since this panel has no
  // PanelEffect to hold it.
  effect.panel = b;
  manager.chapterTextWin = Label(Rect(b, "WinChapter", TOP, {0.0f, -120.0f}, {380.0f, 50.0f}), "", 36.0f, WHITE);
  ui::Text& kills = Label(Rect(b, "WinKills", CENTRE, {0.0f, 60.0f}, {360.0f, 56.0f}), "", 40.0f, WHITE);
  InlineSprites(kills, {"icon_skull"});
  manager.enemyDeadTextWin = kills;
  ui::RectTransform& coinsRect = Rect(b, "WinCoins", CENTRE, {0.0f, -4.0f}, {360.0f, 56.0f});
  ui::Text& coins = Label(coinsRect, "", 40.0f, GOLD);
  InlineSprites(coins, {"icon_coin"});
  manager.coinTextWin = coins;
  // Comes after the coin count is built, because the burst needs its rectangle as the target.
  AddCoinBurst(b, coinsRect);
  AddLeaveButtons(body, manager, "NEXT");
  panel.SetActive(false);
  manager.winPanel = panel;
}

render::SceneSprite& SignSprite(scene::GameObject& object, std::string_view name, float scale) {
  auto& sign = object.AddComponent<render::SceneSprite>();
  // Without a registry, as in a run that draws nothing, the sprite is left unset while the layer
  // and the scale are still applied.
  if (const render::SpriteRegistry* sprites = render::SpriteRegistry::Main()) sign.sprite.sprite = sprites->Get(name);
  sign.sprite.layer = render::SortingLayers::Named("Effect");
  object.transform.localScale = float3(scale);
  return sign;
}

// The on-screen stick, under the HUD: it rests low in the middle and jumps under the finger
// (or the held mouse) anywhere on the screen.
void AddStick(const render::Camera* camera) {
  constexpr float SIZE = 180.0f;
  ui::Canvas& stickCanvas = Canvas("StickCanvas", -1);
  // The camera may be null: the scene builder passes null when there is no renderer.
  stickCanvas.worldCamera = camera;
  scene::GameObject& canvas = stickCanvas.GetGameObject();
  ui::RectTransform& area = Fill(canvas, "StickArea");
  // Has no image and keeps the place the stick returns to. The visible base starts at the same
  // spot but can be moved, so its own position cannot serve as that record.
  ui::RectTransform& rest = Rect(area.GetGameObject(), "StickRest", CENTRE, {0.0f, -300.0f}, {SIZE, SIZE});
  ui::RectTransform& base = Rect(area.GetGameObject(), "StickBase", CENTRE, {0.0f, -300.0f}, {SIZE, SIZE});
  Image(base, "ui_stick_base", float4(1.0f, 1.0f, 1.0f, 0.6f)).raycastTarget = false;
  // A child of the base, so it moves along with it and its own position is the offset from the
  // base's centre. Its size is 180 * 0.45 = 81.
  ui::RectTransform& knob = Rect(base.GetGameObject(), "StickKnob", CENTRE, {0.0f, 0.0f}, {SIZE * 0.45f, SIZE * 0.45f});
  Image(knob, "ui_stick_knob", float4(1.0f, 1.0f, 1.0f, 0.8f)).raycastTarget = false;
  // Sits on the area that fills the canvas and not on the base, so that a touch far from the
  // resting stick can start it too.
  FloatingJoystick& stick = area.GetGameObject().AddComponent<FloatingJoystick>(&input::InputDevices::Shared());
  stick.background = base;
  stick.handle = knob;
  stick.currentPos = rest;
  stick.JoystickSize = float2(SIZE);
}

}  // namespace

void RegisterRunScreenTemplates() {
  // The spot where the boss comes, and the warning bobbing over it.
  scene::Resources::Register(BOSS_SIGN, [](scene::GameObject& root) {
    // The effect gets its two sprites from separate children, so the warning can move while the
    // mark on the ground stays still. The mark is drawn at scale 3 and the warning at 1.5.
    SignEffect& effect = root.AddComponent<SignEffect>();
    effect.spawnPosSprite = SignSprite(root.CreateChild("Spot"), "ui_boss_sign", 3.0f);
    effect.signSprite = SignSprite(root.CreateChild("Sign"), "ui_warning", 1.5f);
  });
}

// Assembles the run's interface. The order matters in two places: the manager must exist before
// the helpers that write into it, and both slot rows before the skill choice that takes them over.
void BuildRunScreens(std::vector<std::string> chapterScenes, std::shared_ptr<const SkillDatas> skills,
                     const render::Camera* camera) {
  scene::GameObject& hud = Canvas("HudCanvas", 0).GetGameObject();
  UiManager& manager = hud.AddComponent<UiManager>();
  manager.subSceneToLoad = std::move(chapterScenes);
  AddTopBar(hud, manager);
  // The left row holds weapons and the right one boosts; they become the active and passive
  // holders of the choice, so swapping the two arguments would put icons on the wrong side.
  std::vector<scene::Ref<ui::Image>> activeSlots = AddSkillSlots(hud, "WeaponSlot", false);
  std::vector<scene::Ref<ui::Image>> passiveSlots = AddSkillSlots(hud, "BoostSlot", true);
  AddBossWarning(hud, manager);
  AddHealthBar(manager);
  AddStick(camera);
  AddSkillChoice(manager, std::move(skills), std::move(activeSlots), std::move(passiveSlots));
  AddPausePanel(manager);
  AddRevivePanel(manager);
  AddLosePanel(manager);
  AddWinPanel(manager);
  manager.loadingScene = BuildLoadingScreen();
}
