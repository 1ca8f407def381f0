#include "Scenes/GameScenes.h"

#include "Framework/Scripts/Audio/MusicManager.h"
#include "Framework/Scripts/Audio/PlayMusic.h"
#include "Framework/Scripts/Common/GlobalTimeScript.h"
#include "Gameplay/Datas/AudioDatas.h"
#include "Gameplay/Scripts/Interface/Manager/DamageTextManager.h"
#include "Gameplay/Scripts/Interface/Manager/SoundManager.h"
#include "Gameplay/Scripts/Interface/Other/ParallaxBackground.h"
#include "Scenes/DebugPanel.h"
#include "Scenes/HomeScreen.h"
#include "Scenes/RunScreens.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneSprite.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {

const std::vector<std::string> CHAPTER_SCENES = {"Scenes/Chapter0"};
constexpr const char* SKILL_CATALOGUE = "Skills/SkillDatas.json";
constexpr const char* HOME_MUSIC = "music_home";
constexpr const char* RUN_MUSIC = "music_game";
constexpr float TILE_WIDTH = 12.0f;
constexpr float TILE_HEIGHT = 21.0f;
constexpr float CAMERA_SIZE = 10.0f;

// One tile, drawn three lengths wide and high, so the camera stays over grass while the tile
// waits for it to pass a whole length before jumping after it.
void AddBackground() {
  scene::GameObject& tile = scene::GameObject::Create("Background");
  auto& sprite = tile.AddComponent<render::SceneSprite>();
  if (const render::SpriteRegistry* sprites = render::SpriteRegistry::Main()) sprite.sprite.sprite = sprites->Get("bg_grass_0");
  sprite.sprite.layer = render::SortingLayers::Named("Background");
  sprite.tiledSize = float2(3.0f * TILE_WIDTH, 3.0f * TILE_HEIGHT);
  tile.AddComponent<ParallaxBackground>();
}

// The scene's music through the kept music manager (the first scene's; a later copy goes), at
// the stored volumes.
void AddMusic(const GameServices& services, const char* clip) {
  if (services.audio == nullptr) return;
  MusicManager& music = scene::GameObject::Create("MusicManager").AddComponent<MusicManager>(*services.audio);
  music.musicSource->SetLoop(true);
  scene::GameObject::Create("PlayMusic").AddComponent<PlayMusic>().musicClip = services.audio->RequireClip(clip);
}

// The scene's effect sounds, its buttons' click among them.
void AddSounds(const GameServices& services) {
  scene::GameObject::Create("SoundManager").AddComponent<SoundManager>(services.audio);
}

// Three screen pixels to a sprite pixel on a 960-pixel-high screen: 20 world units from the top
// of the screen to the bottom, enough to keep a boss in sight across its arena.
void SetUpCamera() { ecs::DefaultWorld::Get().Singleton<render::Camera>().orthographicSize = CAMERA_SIZE; }

}  // namespace

void RegisterGameScenes(const std::string& chapterScene, GameServices services) {
  RegisterRunScreenTemplates();
  // Every sound the scenes play is there, or the start stops naming the missing recipe.
  if (services.audio != nullptr) {
    AudioDatas::FromClips(*services.audio);
    for (const char* music : {HOME_MUSIC, RUN_MUSIC}) services.audio->RequireClip(music);
  }
  // Read once: a bad catalogue stops the start, naming the file and the field.
  auto skills = std::make_shared<const SkillDatas>(SkillDatas::Load(ecs::SceneLoader::DataFolder() / SKILL_CATALOGUE));
  scene::SceneManager::Register(0, "Home", [services](scene::Scene&) {
    SetUpCamera();
    AddBackground();
    AddMusic(services, HOME_MUSIC);
    AddSounds(services);
    // The web clock, kept for the application once the first home screen brings it.
    scene::GameObject::Create("GlobalTimeScript").AddComponent<GlobalTimeScript>();
    BuildHomeScreen();
  });
  scene::SceneManager::Register(1, "Gameplay", [chapterScene, services, skills](scene::Scene&) {
    SetUpCamera();
    AddBackground();
    AddMusic(services, RUN_MUSIC);
    AddSounds(services);
    scene::GameObject::Create("DamageTextManager").AddComponent<DamageTextManager>(services.renderer);
    BuildRunScreens(chapterScene.empty() ? CHAPTER_SCENES : std::vector<std::string>{chapterScene}, skills,
                    services.renderer ? &services.renderer->MainCamera() : nullptr);
#if HH_DEBUG_PANEL
    BuildDebugPanel(services);
#endif
  });
}
