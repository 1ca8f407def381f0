#pragma once
// A popup panel that any code opens with one call, BaseBox<T>::Create(), and that goes back to
// its pool when closed instead of being destroyed. Each box type's template is registered under
// "Prefabs/Boxes/" followed by its type name. A box's close action runs once, when the box is
// next hidden, and is then cleared. BaseBox<> is the part every box shares.
#include <functional>
#include <string>

#include "Framework/CommonFeatures/SimplePool.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

template <class T = void>
class BaseBox;

// What every box shares; BaseBox<T> adds the opening by type.
template <>
class BaseBox<void> : public scene::Component {
 public:
  static constexpr const char* POPUP_LAYER = "Popup";

  scene::Ref<ui::RectTransform> mainPanel;
  scene::Ref<ui::RectTransform> contentPanel;
  bool isPopup = false;
  bool isAnim = true;
  scene::Ref<ui::Canvas> popupCanvas;
  scene::Ref<ui::CanvasGroup> canvasGroupPanel;
  std::function<void()> OnCloseBox;
  std::function<void(int)> OnChangeLayer;
  std::function<void()> actionOpenSaveBox;
  std::function<void()> OnThisIsCurrent;

  virtual void DoAppear();
  virtual void Show();
  virtual void Close();
  virtual bool IsActive() { return true; }
  // Runs the close action (without clearing it) and destroys the box instead of pooling it.
  void DestroyBox();
  void ChangeLayerHandle(int indexInStack);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapRefs(const scene::RefRemap& remap) override;
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void DoClose() {}
};

template <class T>
class BaseBox : public BaseBox<void> {
 public:
  static constexpr const char* FOLDER = "Prefabs/Boxes/";

  // Null when the template is missing (a configuration error, logged by Resources).
  static T* Create() {
    const std::string name = core::TypeName<T>();
    core::Log::Info("{}", name);
    return Create(FOLDER + name);
  }
  static T* Create(const std::string& path) {
    scene::Ref<T> prefab = scene::Resources::Load<T>(path);
    if (!prefab) return nullptr;
    T& box = SimplePool::Spawn<T>(*prefab);
    box.GetGameObject().SetActive(true);
    return &box;
  }
};
