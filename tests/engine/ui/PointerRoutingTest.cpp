/*
 * Drives the UI's event handling with scripted pointers, navigation input and presses by name, and
 * checks which control answers. Tests build canvases through the shared fixture, lay them out,
 * then pass input to events_.Process, which finds its targets in that layout. Selection and held
 * presses live on in events_ between calls, so the order of steps within a test matters. Click
 * counters are passed to the buttons by reference and keep adding up through a test.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerReader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFrame.h"

namespace {

using namespace uitest;
using scene::GameObject;

// Adds nothing to UiTest; it gives these tests a suite name of their own.
class PointerRoutingTest : public UiTest {};

// The middle of a 540 x 960 screen, where a control at canvas position (0, 0) lies. At that size
// one canvas unit is one pixel, so offsets can be added directly, with y negated.
constexpr float2 CENTRE{270.0f, 480.0f};

TEST_F(PointerRoutingTest, AClickReachesOnlyTheTopMostButton) {
  GameObject& root = MakeCanvas().GetGameObject();
  int below = 0, above = 0, aside = 0;
  // Below spans x from -100 to 100 and Above from -50 to 150 around the centre, so the centre lies
  // in both and -90 in Below alone.
  MakeButton(root, "Below", {0, 0}, {200, 100}, below);
  MakeButton(root, "Above", {50, 0}, {200, 100}, above);  // later in the tree: drawn over Below
  MakeButton(root, "Aside", {0, 300}, {100, 100}, aside);

  Click(CENTRE);                    // under both
  Click(CENTRE + float2(-90, 0));   // under Below only
  Click(CENTRE + float2(0, -300));  // Aside (y up in the canvas, down on the screen)
  Click(CENTRE + float2(0, 200));   // nothing there
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(aside, 1);
}

TEST_F(PointerRoutingTest, AHigherCanvasWinsWhateverTheTreeOrder) {
  ui::Canvas& top = MakeCanvas("Top");
  // Top is created first, so tree order alone would put Bottom over it; the sorting order has to
  // win.
  top.sortingOrder = 5;
  ui::Canvas& bottom = MakeCanvas("Bottom");
  int onTop = 0, onBottom = 0;
  MakeButton(top.GetGameObject(), "A", {0, 0}, {100, 100}, onTop);
  MakeButton(bottom.GetGameObject(), "B", {0, 0}, {100, 100}, onBottom);
  Click(CENTRE);
  EXPECT_EQ(onTop, 1);
  EXPECT_EQ(onBottom, 0);
  // Overlays draw over canvases seen through the camera, whatever their layer.
  top.renderMode = ui::RenderMode::ScreenSpaceCamera;
  top.sortingLayerName = "Popup";
  Click(CENTRE);
  // The counter was 0 after the first click, so this 1 comes from the second, once Top had stopped
  // being an overlay.
  EXPECT_EQ(onBottom, 1);
}

TEST_F(PointerRoutingTest, CanvasGroupsDecideWhetherAClickStopsPassesOrLands) {
  struct Case {
    bool interactable;
    bool blocks;
    int groupClicks;
    int belowClicks;
  };
  const Case cases[] = {
      {true, true, 1, 0},    // a live group: its button takes it
      {false, true, 0, 0},   // locked: the press stops at its graphics and reaches nothing
      {true, false, 0, 1},   // lets the pointer through: the button below gets it
      {false, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "interactable " << c.interactable << ", blocks " << c.blocks);
    // Each case starts from a scene without the previous case's canvases. Reset runs while the old
    // app still exists, because emplace destroys it, and the new app is attached before objects
    // are made. The fixture's layout and events_ carry over.
    scene::SceneLoop::Reset();
    app.emplace(core::FrameClock::Fixed);
    scene::SceneLoop::Attach(*app);
    GameObject& root = MakeCanvas().GetGameObject();
    int below = 0, inGroup = 0;
    MakeButton(root, "Below", {0, 0}, {300, 300}, below);
    GameObject& panel = Rect(root, "Panel", {0, 0}, {200, 200}).GetGameObject();
    // The panel's image belongs to the group as well, so with blocking off both it and the
    // button's image have to let the click through to Below.
    panel.AddComponent<ui::Image>();
    ui::CanvasGroup& group = panel.AddComponent<ui::CanvasGroup>();
    group.interactable = c.interactable;
    group.blocksRaycasts = c.blocks;
    ui::Button& button = MakeButton(panel, "InGroup", {0, 0}, {100, 100}, inGroup);
    Click(CENTRE);
    EXPECT_EQ(inGroup, c.groupClicks);
    EXPECT_EQ(below, c.belowClicks);
    // The button follows the group's interactable flag alone. In the last case it is disabled even
    // though the pointer passes through it.
    EXPECT_EQ(button.IsInteractable(), c.interactable);
    EXPECT_EQ(button.State() == ui::SelectionState::Disabled, !c.interactable);
  }
}

TEST_F(PointerRoutingTest, PartsAddedOrDestroyedAfterTheFirstLayoutCount) {
  GameObject& root = MakeCanvas().GetGameObject();
  int clicks = 0;
  ui::Button& button = MakeButton(root, "Button", {0, 0}, {100, 100}, clicks);
  Click(CENTRE);
  // The group sits on the button's own object, not on a parent, and still governs it.
  ui::CanvasGroup& group = button.GetGameObject().AddComponent<ui::CanvasGroup>();
  group.interactable = false;
  Click(CENTRE);
  EXPECT_EQ(clicks, 1) << "a group added later locks the button";
  scene::Destroy(group);
  Click(CENTRE);
  EXPECT_EQ(clicks, 2) << "and destroying it frees it at once";
  // The button component stays alive here. The pointer finds graphics, and a control without one
  // cannot be hit.
  scene::Destroy(*button.GetComponent<ui::Image>());
  Click(CENTRE);
  EXPECT_EQ(clicks, 2) << "without its image nothing takes the pointer";
  EXPECT_EQ(layout.GraphicCount(), 0);
}

TEST_F(PointerRoutingTest, PressedLookAndReleaseOutsideAndDisabledButtons) {
  GameObject& root = MakeCanvas().GetGameObject();
  int clicks = 0;
  ui::Button& button = MakeButton(root, "Button", {0, 0}, {100, 100}, clicks);
  auto& image = *button.GetComponent<ui::Image>();
  Layout();
  // The pointer id, 7, is the same in the down, move and up events, which ties them together as
  // one press.
  const ui::PointerEvent down[] = {{7, CENTRE, ui::PointerPhase::Down}};
  events_.Process(layout, down, {});
  Layout();
  EXPECT_EQ(button.State(), ui::SelectionState::Pressed);
  EXPECT_EQ(image.Tint(), button.colors.pressed);
  // The button spans x from 220 to 320 and this point is at 470. Move and release arrive in a
  // single Process call, so both have to be handled in order within it.
  const ui::PointerEvent dragAway[] = {{7, CENTRE + float2(200, 0), ui::PointerPhase::Move},
                                       {7, CENTRE + float2(200, 0), ui::PointerPhase::Up}};
  events_.Process(layout, dragAway, {});
  EXPECT_EQ(clicks, 0) << "released outside: no click";

  // The flag takes effect on the existing button in both directions: the click while it is off
  // leaves the count at 0, and the same click after it is on again gives 1.
  button.interactable = false;
  Click(CENTRE);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(image.Tint(), button.colors.disabled);
  button.interactable = true;
  Click(CENTRE);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, KeyboardMovesTheSelectionSubmitsAndStepsSliders) {
  GameObject& root = MakeCanvas().GetGameObject();
  int left = 0, right = 0;
  ui::Button& a = MakeButton(root, "Left", {-150, 0}, {100, 100}, left);
  ui::Button& b = MakeButton(root, "Right", {150, 0}, {100, 100}, right);
  GameObject& sliderObject = Rect(root, "Slider", {0, -300}, {300, 40}).GetGameObject();
  sliderObject.AddComponent<ui::Image>();
  ui::Slider& slider = sliderObject.AddComponent<ui::Slider>();
  Layout();

  // No direction and no submit: selecting the first control takes no key press.
  events_.Process(layout, {}, {});
  EXPECT_EQ(events_.Selected(), &a) << "a screen that opens selects its first control";
  events_.Process(layout, {}, {ui::MoveDirection::Right, false});
  EXPECT_EQ(events_.Selected(), &b);
  // No direction, submit set: this presses the selected control, the right button, without moving
  // the selection.
  events_.Process(layout, {}, {std::nullopt, true});
  EXPECT_EQ(right, 1);
  EXPECT_TRUE(events_.SubmittedThisFrame());
  events_.Process(layout, {}, {ui::MoveDirection::Down, false});
  EXPECT_EQ(events_.Selected(), &slider);
  EXPECT_FALSE(events_.SubmittedThisFrame());
  // Right lies along the slider's axis, so it changes the value and the slider stays selected. Up
  // lies across it and is free to leave.
  events_.Process(layout, {}, {ui::MoveDirection::Right, false});
  EXPECT_FLOAT_EQ(slider.Value(), 0.1f) << "a slider uses steps along its axis";
  events_.Process(layout, {}, {ui::MoveDirection::Up, false});
  // The two buttons are equally far to either side of the slider, so the check does not say which
  // of them Up must reach.
  EXPECT_NE(events_.Selected(), &slider) << "and lets the others move the selection";
  // The submit is the one press in this test; a move that also pressed a control would raise the
  // sum.
  EXPECT_EQ(left + right, 1);
}

// A box over a screen: keys and gamepad reach the box's controls only, whatever was selected
// and whichever way they go; once the box goes, the control it covered is selected again.
TEST_F(PointerRoutingTest, ABoxOverButtonsLeavesKeysOnlyTheBoxAndGivesTheSelectionBackWhenItGoes) {
  GameObject& screen = MakeCanvas("Screen").GetGameObject();
  int under = 0;
  // The three covered buttons lie where steps up, left or down from the box would land if they
  // could be reached. They share one counter, as a press on any of them is equally wrong.
  MakeButton(screen, "TopLeft", {-150, 300}, {100, 100}, under);
  ui::Button& middle = MakeButton(screen, "Middle", {0, 0}, {100, 100}, under);
  MakeButton(screen, "Bottom", {0, -400}, {100, 100}, under);
  ui::Canvas& boxCanvas = MakeCanvas("Box");
  boxCanvas.sortingOrder = 10;
  ui::RectTransform& shade = Rect(boxCanvas.GetGameObject(), "Shade", {0, 0}, {540, 960});
  shade.GetGameObject().AddComponent<ui::Image>();  // takes the pointer: nothing below is reachable
  int yes = 0, no = 0;
  ui::Button& yesButton = MakeButton(boxCanvas.GetGameObject(), "Yes", {-100, -100}, {150, 80}, yes);
  ui::Button& noButton = MakeButton(boxCanvas.GetGameObject(), "No", {100, -100}, {150, 80}, no);
  // Hidden at first, so that Middle can become the selection before the box covers it.
  boxCanvas.GetGameObject().SetActive(false);
  Layout();
  middle.Select();
  events_.Process(layout, {}, {});
  EXPECT_EQ(events_.Selected(), &middle);

  boxCanvas.GetGameObject().SetActive(true);
  Layout();
  // Repeated steps, such as Down twice and Right twice, push against the edge of the box, where a
  // leak to the covered screen would show. The closing Left makes the end position known.
  const ui::MoveDirection steps[] = {ui::MoveDirection::Up,   ui::MoveDirection::Left, ui::MoveDirection::Down,
                                     ui::MoveDirection::Down, ui::MoveDirection::Right, ui::MoveDirection::Right,
                                     ui::MoveDirection::Up,   ui::MoveDirection::Left};
  for (ui::MoveDirection step : steps) {
    events_.Process(layout, {}, {step, false});
    EXPECT_TRUE(events_.Selected() == &yesButton || events_.Selected() == &noButton);
  }
  EXPECT_EQ(events_.Selected(), &yesButton) << "the last step went left";
  events_.Process(layout, {}, {std::nullopt, true});
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no + under, 0);

  scene::Destroy(boxCanvas.GetGameObject());
  // A frame and a new layout come between the destruction and the next Process, so the selection
  // is worked out from a layout without the box.
  app->RunFrame();
  Layout();
  events_.Process(layout, {}, {});
  EXPECT_EQ(events_.Selected(), &middle);
}

// A box over a box over a screen under a curtain, as a first launch stacks the consent form, the
// consent box and the loading screen over home: each hands the selection back down as it goes,
// and the screen gets its own selection back, not its first control, once the curtain lifts.
TEST_F(PointerRoutingTest, BoxesOverBoxesHandTheSelectionBackDownToTheScreen) {
  GameObject& screen = MakeCanvas("Screen").GetGameObject();
  int clicks = 0;
  MakeButton(screen, "First", {0, 300}, {100, 100}, clicks);
  // Play is the second button, so getting it back can be told apart from merely selecting the
  // screen's first control.
  ui::Button& play = MakeButton(screen, "Play", {0, -400}, {100, 100}, clicks);
  // Puts a canvas with a full-screen shade over whatever has a lower order. Without a button the
  // second pointer is null, which stands for a cover that has nothing to select. All buttons share
  // one counter, which has to stay 0.
  auto cover = [&](const char* name, int order, bool withButton) -> std::pair<GameObject*, ui::Button*> {
    ui::Canvas& canvas = MakeCanvas(name);
    canvas.sortingOrder = order;
    Rect(canvas.GetGameObject(), "Shade", {0, 0}, {540, 960}).GetGameObject().AddComponent<ui::Image>();
    ui::Button* button = withButton ? &MakeButton(canvas.GetGameObject(), "Agree", {0, 0}, {150, 80}, clicks) : nullptr;
    return {&canvas.GetGameObject(), button};
  };
  Layout();
  play.Select();
  // One whole frame without input: the app runs, the layout is redone, then the selection is
  // updated and returned.
  auto step = [&] {
    app->RunFrame();
    Layout();
    events_.Process(layout, {}, {});
    return events_.Selected();
  };
  EXPECT_EQ(step(), &play);
  // Curtain and box appear before the same step, so the selection goes from Play straight to the
  // box's button.
  const auto [curtain, none] = cover("Curtain", 5, false);
  const auto [box, boxAgree] = cover("Box", 10, true);
  EXPECT_EQ(step(), boxAgree);
  const auto [form, formAgree] = cover("Form", 20, true);
  EXPECT_EQ(step(), formAgree);
  scene::Destroy(*form);
  EXPECT_EQ(step(), boxAgree);
  scene::Destroy(*box);
  // The curtain still covers the screen and has no control of its own, so nothing is selected.
  // Play has to be remembered through this empty stage as well.
  EXPECT_EQ(step(), nullptr) << "nothing to reach under the curtain";
  scene::Destroy(*curtain);
  EXPECT_EQ(step(), &play);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRoutingTest, AControlLeftToPointersIsNeverSelectedByKeysButStillClicks) {
  GameObject& root = MakeCanvas().GetGameObject();
  int pause = 0;
  ui::Button& pointerOnly = MakeButton(root, "Pause", {0, 0}, {100, 100}, pause);
  pointerOnly.navigable = false;
  Layout();
  // The second input asks for a move and a submit at once. As the one control here is not
  // navigable, there is nothing to move to and nothing to press.
  for (const ui::NavigationInput& input : {ui::NavigationInput{}, ui::NavigationInput{ui::MoveDirection::Left, true}}) {
    events_.Process(layout, {}, input);
    EXPECT_EQ(events_.Selected(), nullptr);
    EXPECT_FALSE(events_.SubmittedThisFrame());
  }
  Click(CENTRE);
  EXPECT_EQ(pause, 1);
}

TEST_F(PointerRoutingTest, SlidersFollowTheDragAndTogglesFlip) {
  GameObject& root = MakeCanvas().GetGameObject();
  GameObject& sliderObject = Rect(root, "Slider", {0, 0}, {400, 40}).GetGameObject();
  sliderObject.AddComponent<ui::Image>();
  ui::Slider& slider = sliderObject.AddComponent<ui::Slider>();
  slider.maxValue = 10.0f;
  slider.wholeNumbers = true;
  ui::RectTransform& fill = Rect(sliderObject, "Fill", {0, 0}, {0, 0});
  // Keeps the fill out of pointer hits, so the press lands on the slider's own image.
  fill.GetGameObject().AddComponent<ui::Image>().raycastTarget = false;
  slider.fillRect = fill;
  // Starts outside the slider's range, so a callback that never ran cannot pass for a reported
  // value.
  float reported = -1.0f;
  slider.onValueChanged.Subscribe([&](float v) { reported = v; });
  Layout();
  // The slider is 400 wide around x 270, so its left edge is at 70 and the second number is the
  // distance along it. 310 / 400 of the range of 10 is 7.75, which rounds to 8.
  const ui::PointerEvent drag[] = {{1, {70 + 100, 480}, ui::PointerPhase::Down},
                                   {1, {70 + 310, 480}, ui::PointerPhase::Move},
                                   {1, {900, 480}, ui::PointerPhase::Up}};
  events_.Process(layout, std::span(drag, 2), {});
  EXPECT_EQ(slider.Value(), 8.0f) << "310 of 400 rounds to 8";
  EXPECT_EQ(reported, 8.0f);
  Layout();
  const auto [fillMin, fillMax] = ScreenBox(fill);
  // The fill was created with size 0; the slider gives it 8 / 10 of its own 400 width.
  EXPECT_NEAR(fillMax.x - fillMin.x, 320.0f, 0.01f);
  // Releases the held pointer, far outside the slider, before the toggle is clicked.
  events_.Process(layout, std::span(drag + 2, 1), {});

  GameObject& toggleObject = Rect(root, "Toggle", {0, 200}, {60, 60}).GetGameObject();
  toggleObject.AddComponent<ui::Image>();
  ui::Toggle& toggle = toggleObject.AddComponent<ui::Toggle>();
  ui::Image& check = Rect(toggleObject, "Check", {0, 0}, {40, 40}).GetGameObject().AddComponent<ui::Image>();
  toggle.graphic = check;
  std::vector<bool> changes;
  toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
  // The toggle is 200 above the centre in the canvas, which is 200 less in screen y.
  Click(CENTRE + float2(0, -200));
  Layout();
  // One change, to false: the toggle starts on, and a click reports a single time.
  EXPECT_EQ(changes, std::vector<bool>{false});
  EXPECT_EQ(check.Tint().a, 0.0f) << "the check hides while off";
}

TEST_F(PointerRoutingTest, ATapThatSdlAlsoReportsAsTheMouseClicksOnce) {
  GameObject& root = MakeCanvas().GetGameObject();
  int clicks = 0;
  MakeButton(root, "Button", {0, 0}, {100, 100}, clicks);
  input::InputDevices devices;
  devices.Touch().EnableTracking();
  ui::PointerReader reader;
  // The devices are read first, then the layout is refreshed, so the pointers are matched against
  // controls as they stand in this frame.
  auto frame = [&] {
    reader.Read(devices);
    Layout();
    events_.Process(layout, reader.Pointers(), reader.Navigation());
  };
  // Finger and mouse go down at the same point in the same frame and are released together, as one
  // tap reported twice. Handling them as two pointers would count 2 clicks.
  devices.Touch().FingerDown(3, CENTRE);
  devices.SetMouse({CENTRE, true});
  frame();
  devices.Touch().FingerUp(3, CENTRE);
  devices.SetMouse({CENTRE, false});
  frame();
  EXPECT_EQ(clicks, 1);
  // The finger is up by now, so this mouse press has to count by itself.
  devices.SetMouse({CENTRE, true});
  frame();
  devices.SetMouse({CENTRE, false});
  frame();
  EXPECT_EQ(clicks, 2) << "the mouse alone still clicks";
}

}  // namespace

namespace {

// A frame without input skips the layout; one with a press lays out for it, so the press finds
// the controls as they stand now.
TEST_F(PointerRoutingTest, AFramesPressFindsAControlShownSinceTheLastLayout) {
  GameObject& root = MakeCanvas().GetGameObject();
  int play = 0;
  GameObject& button = MakeButton(root, "Play", {0, 300}, {200, 100}, play).GetGameObject();
  button.SetActive(false);
  ui::UiFrame frame;
  input::InputDevices devices;
  const float2 screen(540.0f, 960.0f);
  devices.BeginFrame();
  devices.PressNamed("Play");
  // A press while the button is hidden. It makes the frame lay out without the button, so the
  // layout is out of date once the button is shown.
  frame.HandleInput(devices, screen, camera);
  button.SetActive(true);
  devices.BeginFrame();
  frame.HandleInput(devices, screen, camera);  // nothing to route
  // BeginFrame precedes the press, as the press belongs to the frame just begun. The final count
  // of 1 covers both presses: the hidden button gave nothing, the shown one clicked.
  devices.BeginFrame();
  devices.PressNamed("Play");
  frame.HandleInput(devices, screen, camera);
  EXPECT_EQ(play, 1);
}

TEST_F(PointerRoutingTest, AScriptedPressByNameClicksOnlyAControlAPlayerCouldTap) {
  GameObject& root = MakeCanvas().GetGameObject();
  int play = 0, covered = 0, cover = 0;
  MakeButton(root, "Play", {0, 300}, {200, 100}, play);
  MakeButton(root, "Covered", {0, 0}, {200, 100}, covered);
  MakeButton(root, "Cover", {0, 0}, {300, 300}, cover);  // drawn over Covered
  // Shares its counter with Play, so a press that got through to the locked button would raise
  // play above 1.
  ui::Button& locked = MakeButton(root, "Locked", {0, -300}, {100, 100}, play);
  locked.interactable = false;
  Layout();
  EXPECT_TRUE(events_.PressNamed(layout, "Play"));
  EXPECT_FALSE(events_.PressNamed(layout, "Covered"));
  EXPECT_FALSE(events_.PressNamed(layout, "Locked"));
  EXPECT_FALSE(events_.PressNamed(layout, "Nowhere"));
  // Child 0 is Play, the first button made under the root. A new layout has to follow, because
  // PressNamed looks the control up in the layout it is given.
  root.Child(0).SetActive(false);
  Layout();
  EXPECT_FALSE(events_.PressNamed(layout, "Play")) << "a hidden control";
  EXPECT_EQ(play, 1);
  EXPECT_EQ(covered, 0);
  EXPECT_EQ(cover, 0);
}

}  // namespace
