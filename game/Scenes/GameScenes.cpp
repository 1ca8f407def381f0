#include "Scenes/GameScenes.h"

#include "Gameplay/Scripts/Interface/Manager/DamageTextManager.h"
#include "Gameplay/Scripts/Interface/Manager/SoundManager.h"
#include "Gameplay/Scripts/Interface/Other/ChapterSceneLoader.h"
#include "Gameplay/Scripts/Interface/Other/ParallaxBackground.h"
#include "engine/render/SceneSprite.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {

const std::vector<std::string> CHAPTER_SCENES = {"Scenes/Chapter0"};
constexpr float TILE_WIDTH = 12.0f;
constexpr float TILE_HEIGHT = 21.0f;

// Until the home screen exists, the home scene starts a run at once.
class StartRun final : public scene::Component {
 public:
  void Start() override { scene::SceneManager::LoadScene(1); }
};

// Three by three tiles, so the camera always stands over grass whichever way it drifts.
void AddBackground() {
  const render::SpriteRegistry* sprites = render::SpriteRegistry::Main();
  for (int row = -1; row <= 1; ++row) {
    for (int column = -1; column <= 1; ++column) {
      scene::GameObject& tile = scene::GameObject::Create("Background");
      tile.transform.localPosition = float3(TILE_WIDTH * static_cast<float>(column), TILE_HEIGHT * static_cast<float>(row), 0.0f);
      auto& sprite = tile.AddComponent<render::SceneSprite>();
      if (sprites != nullptr) sprite.sprite.sprite = sprites->Get("bg_grass_0");
      sprite.sprite.layer = render::SortingLayer::Background;
      sprite.tiledSize = float2(TILE_WIDTH, TILE_HEIGHT);
      tile.AddComponent<ParallaxBackground>();
    }
  }
}

}  // namespace

void RegisterGameScenes(const std::string& chapterScene) {
  scene::SceneManager::Register(0, "Home", [](scene::Scene&) { scene::GameObject::Create("Home").AddComponent<StartRun>(); });
  scene::SceneManager::Register(1, "Gameplay", [chapterScene](scene::Scene&) {
    AddBackground();
    scene::GameObject::Create("SoundManager").AddComponent<SoundManager>();
    scene::GameObject::Create("DamageTextManager").AddComponent<DamageTextManager>();
    auto& loader = scene::GameObject::Create("ChapterLoader").AddComponent<ChapterSceneLoader>();
    loader.subSceneToLoad = chapterScene.empty() ? CHAPTER_SCENES : std::vector<std::string>{chapterScene};
  });
}
