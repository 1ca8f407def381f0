/*
 * Builds the home scene's canvas and wires it to its components. StartManager is created first,
 * and the helpers then add the widgets under the same root and store in it the texts, bar and
 * objects it works with. Buttons hold their component through a scene::Ref and test it before each
 * call, so a click after the component has gone does nothing. The loading screen is built last, on
 * a canvas of its own.
 */
#include "Scenes/HomeScreen.h"

#include "Framework/Scripts/Services/RewardButton.h"
#include "Gameplay/Scripts/Interface/Effect/ScaleEffect.h"
#include "Gameplay/Scripts/Interface/Home/StartManager.h"
#include "Gameplay/Scripts/Interface/Home/UpgradeButton.h"
#include "Gameplay/Scripts/Interface/Other/PopEffect.h"
#include "Scenes/LoadingScreen.h"
#include "Scenes/UiBuild.h"

namespace {

using namespace UiBuild;

// Anchors are fractions of the parent, with y growing upwards, so an offset from TOP is negative
// to go down and one from BOTTOM is positive to go up.
constexpr float2 TOP{0.5f, 1.0f};
constexpr float2 CENTRE{0.5f, 0.5f};
constexpr float2 BOTTOM{0.5f, 0.0f};

// One upgrade card. The name goes to the buy button as it stands, and the card around it gets the
// same name with "Card" added.
struct UpgradeLook {
  UpgradeType type;
  const char* name;
  const char* icon;
};

constexpr UpgradeLook UPGRADES[] = {{UpgradeType::Hp, "UpgradeHp", "icon_braveheart"},
                                    {UpgradeType::Atk, "UpgradeAtk", "icon_knive"},
                                    {UpgradeType::Coin, "UpgradeCoin", "icon_coin"}};

// Anchored to the top right corner, so both offsets are negative; the 170 wide box centred at -100
// ends 15 units from the screen's side.
void AddCoinBalance(scene::GameObject& root, StartManager& start) {
  ui::RectTransform& box = Rect(root, "CoinBalance", {1.0f, 1.0f}, {-100.0f, -50.0f}, {170.0f, 60.0f});
  Sliced(box, "ui_panel_dark", 6.0f, 3.0f);
  Image(Rect(box.GetGameObject(), "CoinIcon", {0.0f, 0.5f}, {30.0f, 0.0f}, {44.0f, 44.0f}), "icon_coin");
  start.coinText = Label(Rect(box.GetGameObject(), "Coins", {0.5f, 0.5f}, {22.0f, 0.0f}, {110.0f, 50.0f}), "0", 30.0f,
                         GOLD, ui::TextAlign::Right);
}

// Across from the balance: a video offered for nothing in particular.
void AddRewardButton(scene::GameObject& root) {
  // Created with an empty handler because RewardButton lives on the button's own object, which
  // must exist first. The click is subscribed once there is a component to refer to.
  ui::Button& button = Button(root, "Reward", {0.0f, 1.0f}, {80.0f, -50.0f}, {120.0f, 60.0f}, "ui_button_green", "", {});
  RewardButton& reward = button.GetGameObject().AddComponent<RewardButton>();
  button.onClick.Subscribe([ref = scene::Ref<RewardButton>(reward)] {
    if (ref) ref->SetAction();
  });
  // Icons laid over a button do not take the pointer, so that a click on the picture still reaches
  // the button under it.
  Image(Rect(button.GetGameObject(), "VideoIcon", {0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f}), "icon_video")
      .raycastTarget = false;
}

void AddTitle(scene::GameObject& root) {
  Label(Rect(root, "Title", TOP, {0.0f, -130.0f}, {520.0f, 80.0f}), "HARVEST HORDE", 52.0f, GOLD);
  Label(Rect(root, "Subtitle", TOP, {0.0f, -185.0f}, {520.0f, 36.0f}), "Keep the garden. Outlast the horde.", 22.0f);
  Image(Rect(root, "Gardener", TOP, {0.0f, -280.0f}, {128.0f, 128.0f}), "player_idle_0");
}

void AddChapter(scene::GameObject& root, StartManager& start) {
  ui::RectTransform& box = Rect(root, "Chapter", CENTRE, {0.0f, 72.0f}, {440.0f, 130.0f});
  Sliced(box, "ui_panel", 6.0f, 4.0f);
  start.chapterText = Label(Rect(box.GetGameObject(), "ChapterTitle", TOP, {0.0f, -36.0f}, {400.0f, 50.0f}), "Chapter 1",
                            38.0f, WHITE);
  // The bar spans -190 to 130 across the box and the percentage beside it 135 to 215, inside the
  // box's half width of 220. Widening either one needs the other moved.
  ui::RectTransform& bar = Rect(box.GetGameObject(), "Progress", BOTTOM, {-30.0f, 36.0f}, {320.0f, 28.0f});
  start.fillChapterProcess = Bar(bar, INK, float4(0.45f, 0.82f, 0.25f, 1.0f), 4.0f);
  start.chapterProcessText =
      Label(Rect(box.GetGameObject(), "ProgressText", BOTTOM, {175.0f, 36.0f}, {80.0f, 40.0f}), "0%", 28.0f);
}

void AddUpgrades(scene::GameObject& root) {
  Label(Rect(root, "UpgradesTitle", CENTRE, {0.0f, -28.0f}, {440.0f, 40.0f}), "Upgrades", 30.0f, GOLD);
  // The centres are -170, 0 and 170, so the 160 wide cards stand 10 units apart and the row is
  // centred. A fourth entry in UPGRADES would need a new start and step.
  float x = -170.0f;
  for (const UpgradeLook& look : UPGRADES) {
    ui::RectTransform& card = Rect(root, std::string(look.name) + "Card", CENTRE, {x, -165.0f}, {160.0f, 220.0f});
    Sliced(card, "ui_panel", 6.0f, 4.0f);
    scene::GameObject& c = card.GetGameObject();
    Image(Rect(c, "Icon", TOP, {0.0f, -48.0f}, {64.0f, 64.0f}), look.icon);
    // Scripted presses name this object ("UpgradeHp" and so on), so a new name in the table has to
    // be changed in PressableControls too.
    ui::Button& buy = Button(c, look.name, BOTTOM, {0.0f, 36.0f}, {136.0f, 60.0f}, "ui_button_green", "", {});
    UpgradeButton* upgrade = &buy.GetGameObject().AddComponent<UpgradeButton>();
    upgrade->upgradeType = look.type;
    upgrade->levelText = Label(Rect(c, "Level", TOP, {0.0f, -100.0f}, {150.0f, 34.0f}), "", 26.0f, INK);
    upgrade->levelText->outline = false;
    upgrade->upgradeText = Label(Rect(c, "Bonus", TOP, {0.0f, -128.0f}, {150.0f, 30.0f}), "", 24.0f, WHITE);
    // The price fills the button and takes the place of a caption, which is why the button itself
    // is given an empty one.
    ui::Text& price = Label(Fill(buy.GetGameObject(), "Price"), "", 28.0f, WHITE);
    InlineSprites(price, {"icon_coin", "icon_video"});
    upgrade->coinText = price;
    buy.onClick.Subscribe([ref = scene::Ref<UpgradeButton>(upgrade)] {
      if (ref) ref->Upgrade();
    });
    // Called last, when the upgrade type and all three texts are in place, so the component is not
    // refreshed half filled.
    upgrade->UpdateButton();
    x += 170.0f;
  }
}

}  // namespace

// The root and its StartManager must come before the helpers, which write their widgets into it.
void BuildHomeScreen() {
  ui::Canvas& canvas = Canvas("HomeCanvas", 0);
  scene::GameObject& root = canvas.GetGameObject();
  StartManager& start = root.AddComponent<StartManager>();
  AddCoinBalance(root, start);
  AddRewardButton(root);
  AddTitle(root);
  AddChapter(root, start);
  AddUpgrades(root);
  ui::Button& play = Button(root, "Play", BOTTOM, {0.0f, 88.0f}, {300.0f, 90.0f}, "ui_button_yellow", "PLAY",
                            [ref = scene::Ref<StartManager>(start)] {
                              if (ref) ref->PlayButton();
                            });
  // Enter, Space, a gamepad's A or Start play from the first look at the screen.
  play.Select();
  // Dereferenced without a test, so this relies on Button having put a Text under the object for
  // its caption.
  ui::Text& caption = *play.GetGameObject().GetComponentInChildren<ui::Text>();
  caption.fontSize = 46.0f;
  // Play's caption breathes, so the eye finds it (the frame stays put: scaled, its slices part).
  ScaleEffect& breath = caption.GetGameObject().AddComponent<ScaleEffect>();
  // Yoyo with ENDLESS takes the scale from 1 to 1.06 and back again without stopping.
  breath.scaleTweenSettings = {float3(1.0f), float3(1.06f), 0.6f, tween::Ease::InOutSine, tween::ENDLESS,
                               tween::LoopMode::Yoyo, 0.0f, tween::TimeMode::Real};

  // Centred at -165, the same height as the upgrade cards, so the burst plays over the middle of
  // their row.
  ui::RectTransform& burst = Rect(root, "LevelUpEffect", CENTRE, {0.0f, -165.0f}, {200.0f, 200.0f});
  Image(burst, "levelup_0").raycastTarget = false;
  burst.GetGameObject().AddComponent<PopEffect>();
  // Hidden only after PopEffect is added; the start manager keeps the object so that it can be
  // shown when needed.
  burst.GetGameObject().SetActive(false);
  start.levelUpEffect = burst.GetGameObject();

  start.notSavedText = Label(Rect(root, "NotSaved", BOTTOM, {0.0f, 160.0f}, {680.0f, 36.0f}),
                             "Progress cannot be saved right now", 24.0f, GOLD);
  // Starts hidden, so the notice does not appear until something switches its object on.
  start.notSavedText->GetGameObject().SetActive(false);

  // Its canvas has order 100 against this one's 0, so it covers the home screen whatever was added
  // above.
  start.loadingScene = BuildLoadingScreen();
}
