#include "Framework/CommonFeatures/BaseBox.h"

#include <utility>

#include "engine/scene/SceneObjects.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/TweenAnimation.h"

void BaseBox<void>::Awake() {
  popupCanvas = GetComponent<ui::Canvas>();
  if (popupCanvas && isPopup) {
    popupCanvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
    popupCanvas->sortingLayerName = POPUP_LAYER;
  }
  // A panel that carries its own appear animation plays that one instead, on real time, so a box
  // opened while the game is paused still appears.
  if (mainPanel) {
    if (auto* authored = mainPanel->GetGameObject().GetComponent<tween::TweenAnimation>()) {
      authored->settings.timeMode = tween::TimeMode::Real;
      isAnim = false;
    }
  }
  OnAwake();
}

void BaseBox<void>::OnEnable() {
  DoAppear();
  OnStart();
}

void BaseBox<void>::OnDisable() {
  if (!OnCloseBox) return;
  // Cleared first: the action may open this box again and set a new one.
  std::function<void()> close = std::move(OnCloseBox);
  OnCloseBox = nullptr;
  close();
}

void BaseBox<void>::RemapRefs(const scene::RefRemap& remap) {
  remap(mainPanel);
  remap(contentPanel);
  remap(popupCanvas);
  remap(canvasGroupPanel);
}

void BaseBox<void>::DoAppear() {
  if (!isAnim || !mainPanel) return;
  scene::GameObject& panel = mainPanel->GetGameObject();
  panel.transform.localScale = float3(0.0f);
  // No time mode of its own: the tween system's default.
  tween::Scale(panel, 1.0f, 0.5f).SetEase(tween::Ease::OutBack);
}

void BaseBox<void>::Show() {
  // A closed box shown again by hand is no longer free for the pool to hand out.
  SimplePool::Unqueue(GetGameObject());
  GetGameObject().SetActive(true);
}

void BaseBox<void>::Close() { SimplePool::Despawn(GetGameObject()); }

void BaseBox<void>::DestroyBox() {
  // Taken out first: destroying an open box disables it, which would run it again.
  std::function<void()> close = std::exchange(OnCloseBox, nullptr);
  if (close) close();
  scene::Destroy(GetGameObject());
}

void BaseBox<void>::ChangeLayerHandle(int indexInStack) {
  if (isPopup) {
    if (!popupCanvas) return;
    popupCanvas->sortingOrder = indexInStack;
    popupCanvas->planeDistance = 5.0f;
    if (OnChangeLayer) OnChangeLayer(indexInStack);
  } else if (contentPanel) {
    GetGameObject().SetAsLastSibling();
  }
}
