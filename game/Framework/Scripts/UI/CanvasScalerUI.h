#pragma once
// Sits on a canvas and, when the canvas is made, scales it to the screen's height on screens at
// least twice as wide as tall and to its width otherwise. In developer builds (HH_DEBUG_PANEL)
// it also carries the debug panel's button handlers: they switch advertising off, send test
// analytics and the like, so a shipped build must not have them.
#include "Framework/Scripts/Common/GlobalTimeScript.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class CanvasScalerUI final : public scene::Component {
 public:
  static constexpr float WIDE_RATIO = 2.0f;

  bool AutoScale = true;
  float width = 0.0f;
  scene::Ref<ui::Text> txt, txt2, txt3;
  scene::Ref<GlobalTimeScript> globalTime;

  void SetScale();

#if HH_DEBUG_PANEL
  // The product id of the test purchase events.
  static constexpr const char* TEST_PRODUCT_ID = "com.example.harvesthorde.test";

  void SetText();
  void FetchNow();
  void showInter();
  void showReward();
  void showBanner();
  void HideBanner();
  void SetNoAds();
  void testpopup();
  void SendEvent();
  void GetTimeSpamp();
  void PlayGame();
#endif

 protected:
  void Awake() override { SetScale(); }
  void RemapRefs(const scene::RefRemap& remap) override;
};
