#pragma once
// The root of a UI tree. Its RectTransform is sized by the canvas itself: the screen divided by
// the scale of a CanvasScaler on the same object, or, in world space, the rectangle's own size
// placed by the object's transform (a health bar over the player).
//
// Overlay canvases are drawn over everything, by sorting order. Canvases through the camera and
// world-space canvases are drawn with the world's sprites, by sorting layer and order, after them
// when they tie. A canvas under another canvas sorts by its own settings; its rectangle is laid
// out by its parent's like any other.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace render {
struct Camera;
}

namespace ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public scene::Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // How far in front of the camera a camera canvas stands; the camera is orthographic, so it
  // changes nothing on screen, but boxes set it and it is kept.
  float planeDistance = 100.0f;
  // The camera a ScreenSpaceCamera canvas is drawn through, for code that converts points with
  // it; set by whoever builds the canvas. The layout places such a canvas in screen pixels, as
  // an overlay, so it needs none itself.
  const render::Camera* worldCamera = nullptr;

  ~Canvas() override;
  void OnEnable() override;
  void OnDisable() override;

  // Screen pixels per canvas unit at the last layout (1 before it).
  float ScaleFactor() const { return _scaleFactor; }

  // A screen-space canvas's rectangle is sized as soon as it is enabled, for the last screen the
  // UI was laid out on (before any: the platform's screen), so components that read the canvas
  // size in their creation step see it.
  void FitScreen(RectTransform& rect, float2 screen);
  static void SetLastScreen(float2 screen);

  // Enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& Enabled();

 private:
  friend class UiLayout;
  float _scaleFactor = 1.0f;
};

}  // namespace ui
