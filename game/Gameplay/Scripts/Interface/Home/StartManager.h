#pragma once
// The home screen: the coin balance, the chapter and how far its last attempt got, the upgrade
// buttons (their own components) and Play, which loads the gameplay scene behind the loading
// screen. A line says so while progress cannot be saved (a full disk, a read-only folder,
// another game on the same folder).
#include "Framework/Scripts/Common/LoadingManager.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StartManager final : public scene::Component {
 public:
  static constexpr int GAMEPLAY_SCENE = 1;

  static inline scene::Ref<StartManager> Instance;

  scene::Ref<ui::Text> coinText;
  scene::Ref<ui::Text> chapterProcessText;
  scene::Ref<ui::Text> chapterText;
  scene::Ref<ui::Image> fillChapterProcess;
  scene::Ref<scene::GameObject> levelUpEffect;
  scene::Ref<ui::Text> notSavedText;
  scene::Ref<LoadingManager> loadingScene;  // up at the start, hidden once the home screen is ready

  void UpdateCoin();
  void PlayButton();
  void FadeLoading();
  void ChangeScene(int scene);

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;

 private:
  bool _loading = false;
  core::Subscription _coins;  // to the coin count, which outlives the home screen
};
