// The game's two scenes as the program builds them: each starts under the loading screen, every
// change goes through it, and the music follows the scene through one kept manager at the
// stored volumes.
#include "Scenes/GameScenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Framework/CommonFeatures/BaseBox.h"
#include "Framework/CommonFeatures/ConfirmBox.h"
#include "Framework/CommonFeatures/GDPRBox.h"
#include "Framework/CommonFeatures/NoInternetBox.h"
#include "Framework/CommonFeatures/ReviewInappBox.h"
#include "Framework/CommonFeatures/WaittingBox.h"
#include "Framework/Scripts/Audio/MusicManager.h"
#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Common/GlobalTimeScript.h"
#include "Framework/Scripts/UI/CanvasScalerUI.h"
#include "GameSetup.h"
#include "Gameplay/Scripts/Interface/Effect/FPS.h"
#include "Gameplay/Scripts/Interface/Effect/FloatingJoystick.h"
#include "Gameplay/Scripts/Interface/Home/StartManager.h"
#include "Gameplay/Scripts/Interface/Manager/SoundManager.h"
#include "Gameplay/Scripts/Interface/Manager/UiManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TextureBank.h"
#include "engine/scene/Resources.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/ConsentOverlay.h"
#include "engine/tween/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayout.h"
#include "Report/ScriptedPresses.h"
#include "game/Framework/NullMusic.h"
#include "game/Services/ServicesFixture.h"

namespace {

using scene::SceneManager;

class GameScenesTest : public servicestest::ServicesTest {
 protected:
  static audio::AudioSystem& Audio() { return frameworktest::NullAudio(); }
  void SetUp() override {
    ServicesTest::SetUp();
    tween::Tweens::Attach(*app);
    // The run's world updates once a frame, as under the host.
    app->AddStep(core::FrameStep::World, [] {
      ecs::DefaultWorld::Get().Update(core::Time::DeltaTime(), core::Time::FixedStepsThisFrame());
    });
    InitialisedManager();
    settings::Shared().SetString(GlobalTimeScript::API_URL_KEY, "http://127.0.0.1:9/api/ip");
    DataManager::SetIsShowedGDPRPopup(true);
    MusicManager::MusicVolume(-20.0f);
    ecs::SceneLoader::SetDataFolder(HH_DATA_DIR);
    RegisterGameWorld();
    RegisterGameScenes("", {&Audio(), nullptr});
    SceneManager::LoadFirstScene();
  }

  static std::string Scene() { return SceneManager::GetActiveScene().Name(); }
  static bool LoadingShown() {
    auto* loading = scene::FindObjectOfType<LoadingManager>();
    return loading != nullptr && loading->GetGameObject().ActiveSelf();
  }
  // Frames until `scene` is the active one; how many it took.
  int FramesTo(const std::string& scene) {
    for (int frames = 1; frames <= 600; ++frames) {
      Frames(1);
      if (Scene() == scene) return frames;
    }
    return -1;
  }
  static void ExpectOneManagerPlaying(const char* clip) {
    EXPECT_EQ(scene::FindObjectsOfType<MusicManager>().size(), 1u);
    ASSERT_NE(MusicManager::Instance(), nullptr);
    EXPECT_EQ(MusicManager::Instance()->CurrentMusic(), Audio().FindClip(clip));
    EXPECT_EQ(*Audio().Mixer().GetFloat("MusicVolume"), -20.0f) << "the stored music volume";
  }
};

TEST_F(GameScenesTest, EachSceneStartsUnderTheLoadingScreenAndPlaysItsMusicThroughOneKeptManager) {
  Frames(1);
  EXPECT_EQ(Scene(), "Home");
  EXPECT_TRUE(LoadingShown());
  Seconds(1.0f);
  EXPECT_FALSE(LoadingShown()) << "hidden a quarter second in, after its half-second fade";
  ExpectOneManagerPlaying("music_home");
  EXPECT_NE(scene::FindObjectOfType<GlobalTimeScript>(), nullptr) << "the web clock comes with the home screen";

  StartManager::Instance->PlayButton();
  Frames(1);
  EXPECT_TRUE(LoadingShown());
  const int toRun = FramesTo("Gameplay");
  EXPECT_GE(toRun, 55);
  EXPECT_LE(toRun, 65) << "half a second of bar, half a second more";
  EXPECT_TRUE(LoadingShown()) << "the run's own start is covered until its chapter is in";
  Seconds(1.0f);
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(UiManager::instance->IsLoaded());
  ExpectOneManagerPlaying("music_game");
  EXPECT_NE(scene::FindObjectOfType<FloatingJoystick>(), nullptr);

  UiManager::instance->ReturnMainHome();
  EXPECT_TRUE(LoadingShown());
  EXPECT_GT(FramesTo("Home"), 0);
  Frames(1);
  ExpectOneManagerPlaying("music_home");
  EXPECT_EQ(scene::FindObjectsOfType<GlobalTimeScript>().size(), 1u) << "the first clock is kept, the new copy goes";
}

// The buttons of both screens click: the upgrade at home (with no coins it asks about a video),
// the run's pause.
TEST_F(GameScenesTest, TheHomeAndRunScreensButtonsPlayTheButtonSound) {
  auto pressed = [](const char* name) {
    std::vector<std::string> clicks;
    ASSERT_NE(SoundManager::instance.Get(), nullptr);
    auto& played = SoundManager::instance->played;
    const auto token = played.Subscribe([&](const audio::AudioClip& clip, float) { clicks.push_back(clip.Name()); });
    scene::GameObject* object = scene::GameObject::Find(name);
    if (object != nullptr) object->GetComponent<ui::Button>()->onClick.Invoke();
    played.Unsubscribe(token);
    ASSERT_NE(object, nullptr) << name;
    EXPECT_EQ(clicks, std::vector<std::string>{"button_click"}) << name;
  };
  Frames(1);
  Seconds(1.0f);
  pressed("UpgradeHp");
  StartManager::Instance->PlayButton();
  ASSERT_GT(FramesTo("Gameplay"), 0);
  Seconds(1.0f);
  pressed("Pause");
}

// While another game holds the settings folder nothing is saved, and the home screen says so in a
// line of its own; once the store takes changes again the line goes.
TEST_F(GameScenesTest, TheHomeScreenSaysSoInOneLineWhileProgressCannotBeSaved) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "home_not_saved";
  std::filesystem::remove_all(folder);
  const settings::Settings otherGame(folder);
  settings::OpenShared(folder);
  DataManager::SetIsShowedGDPRPopup(true);
  Frames(1);
  Seconds(1.0f);
  ASSERT_NE(StartManager::Instance.Get(), nullptr);
  const scene::Ref<ui::Text>& line = StartManager::Instance->notSavedText;
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(line->text, "Progress cannot be saved right now");
  EXPECT_EQ(scene::FindObjectsOfType<BaseBox<void>>().size(), 0u) << "no box over the screen";
  settings::OpenShared({});
  Frames(1);
  EXPECT_FALSE(line->GetGameObject().ActiveInHierarchy());
}

#if HH_DEBUG_PANEL
// A developer build's run carries the debug panel, folded until its button is pressed, and the
// frame-rate read-out; the panel opens the rating box.
TEST_F(GameScenesTest, ADeveloperBuildsRunCarriesTheDebugPanelAndTheFrameRate) {
  auto press = [](const char* name) {
    scene::GameObject* object = scene::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<ui::Button>()->onClick.Invoke();
  };
  Frames(1);
  Seconds(1.0f);
  EXPECT_EQ(scene::FindObjectOfType<CanvasScalerUI>(), nullptr) << "not at home";
  StartManager::Instance->PlayButton();
  ASSERT_GT(FramesTo("Gameplay"), 0);
  Seconds(1.0f);
  EXPECT_NE(scene::FindObjectOfType<FPS>(), nullptr);
  const CanvasScalerUI* panel = scene::FindObjectOfType<CanvasScalerUI>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->globalTime.Get(), scene::FindObjectOfType<GlobalTimeScript>()) << "the kept web clock";
  ASSERT_TRUE(panel->txt);
  const scene::GameObject& buttons = *panel->txt->GetGameObject().Parent();
  EXPECT_FALSE(buttons.ActiveSelf());
  press("Debug");
  EXPECT_TRUE(buttons.ActiveSelf());
  press("testpopup");
  const ReviewInappBox* box = scene::FindObjectOfType<ReviewInappBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->GetGameObject().ActiveSelf());
}
#endif

// Every control a player can meet, by the name a script presses it by.
void CollectControls(const scene::GameObject& object, std::set<std::string>& names) {
  if (object.GetComponent<ui::Button>() != nullptr) names.insert(object.Name());
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectControls(object.Child(i), names);
}

// A developer build's debug panel is worked by pointer only; scripts have no business there.
void CollectControls(const scene::Scene& scene, std::set<std::string>& names) {
  for (std::size_t i = 0; i < scene.RootCount(); ++i) {
    if (scene.Root(i).Name() != "DebugCanvas") CollectControls(scene.Root(i), names);
  }
}

template <class... TBoxes>
void CollectBoxControls(std::set<std::string>& names) {
  (CollectControls(*scene::Resources::Load(BaseBox<TBoxes>::FOLDER + core::TypeName<TBoxes>()), names), ...);
}

TEST_F(GameScenesTest, AScriptMayPressEveryControlOfTheScreensBoxesAndOverlaysAndNothingElse) {
  std::set<std::string> controls;
  Frames(1);
  CollectControls(SceneManager::GetActiveScene(), controls);
  StartManager::Instance->PlayButton();
  ASSERT_GT(FramesTo("Gameplay"), 0);
  CollectControls(SceneManager::GetActiveScene(), controls);
  CollectBoxControls<ConfirmBox, GDPRBox, NoInternetBox, ReviewInappBox, WaittingBox>(controls);
  services::AdOverlay ads;
  ads.ShowRewardedVideo("Revive", [](services::VideoEnd) {});
  ads.ShowInterstitial("Restart", [] {});
  services::ConsentOverlay().ShowConsentForm([](bool) {});
  CollectControls(SceneManager::GetActiveScene(), controls);
  CollectControls(SceneManager::PersistentScene(), controls);
  const std::vector<std::string>& pressable = PressableControls();
  EXPECT_EQ(controls, std::set<std::string>(pressable.begin(), pressable.end()));
}

// Sprites named by the screens' code are data like any other: one that is not there stops the
// scene's build, and with the home screen the start, naming the sprite and where it was sought.
TEST_F(GameScenesTest, ASpriteTheScreensNameThatIsNotThereStopsTheBuildNamingIt) {
  const std::filesystem::path empty = std::filesystem::path(::testing::TempDir()) / "no_sprites";
  std::filesystem::create_directories(empty);
  render::TextureBank textures;
  render::SpriteRegistry sprites(textures);
  sprites.LoadFolder(empty);
  render::SpriteRegistry::SetMain(&sprites);
  for (int scene : {0, 1}) {
    SCOPED_TRACE(scene);
    const auto load = [this, scene] {
      SceneManager::LoadScene(scene);
      Frames(1);
    };
    EXPECT_THAT(load,
                testing::ThrowsMessage<core::DataError>(testing::HasSubstr(empty.string() + ": no sprite '")));
  }
}

// Keys at home: a press on Reward opens one question, and the next press works the question
// (its first control, Yes, which asks for the video) instead of opening a second one under it.
TEST_F(GameScenesTest, AtHomeEachKeyPressOpensAtMostOneBoxAndThenWorksTheBox) {
  ui::EventSystem events;
  ui::UiLayout layout;
  const render::Camera camera;
  auto press = [&](ui::NavigationInput input) {
    layout.Run({540.0f, 960.0f}, camera);
    events.Process(layout, {}, input);
    Frames(1);
  };
  Frames(1);
  Seconds(1.0f);  // the loading screen has gone
  scene::GameObject::Find("Reward")->GetComponent<ui::Button>()->Select();
  press({std::nullopt, true});
  EXPECT_EQ(scene::FindObjectsOfType<ConfirmBox>().size(), 1u);
  Seconds(0.5f);  // the box has grown in
  press({});
  ASSERT_NE(events.Selected(), nullptr);
  EXPECT_EQ(events.Selected()->GetGameObject().Name(), "YesButton");
  press({std::nullopt, true});
  EXPECT_LE(scene::FindObjectsOfType<ConfirmBox>().size(), 1u);
  EXPECT_EQ(mediation->rewardedShows, 1) << "Yes asked for the video";
}

}  // namespace
