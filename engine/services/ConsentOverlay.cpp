#include "engine/services/ConsentOverlay.h"

#include <memory>
#include <utility>

#include "engine/scene/SceneObjects.h"
#include "engine/services/OverlayParts.h"

namespace services {

void ConsentOverlay::ShowConsentForm(std::function<void(bool agreed)> choice) {
  using namespace overlay;
  scene::GameObject& root = Canvas("ConsentOverlay", SORTING_ORDER);
  ui::RectTransform& shade = Part(root, "Shade", {0.0f, 0.0f}, {0.0f, 0.0f});
  shade.Stretch();
  // Opaque: the game's own consent box waits under it, and two boxes must not show through.
  Fill(shade.GetGameObject(), float4(0.02f, 0.02f, 0.04f, 1.0f));
  scene::GameObject& panel = Part(root, "Panel", {0.0f, 0.0f}, {460.0f, 520.0f}).GetGameObject();
  Fill(panel, PANEL);
  Label(panel, "Title", "Your privacy", {0.0f, 190.0f}, {420.0f, 70.0f}, 40.0f, ACCENT).bold = true;
  Label(panel, "Text",
        "We and our partners use data from this device to show advertisements and to measure how they do. "
        "You can play either way.",
        {0.0f, 50.0f}, {400.0f, 200.0f}, 24.0f, INK);
  // The answer is given once: the first button pressed closes the form.
  auto answer = std::make_shared<std::function<void(bool)>>(std::move(choice));
  scene::Ref<scene::GameObject> form(root);
  auto answerWith = [answer, form](bool agreed) {
    return [answer, form, agreed] {
      if (!*answer) return;
      auto call = std::exchange(*answer, nullptr);
      scene::Destroy(form);
      call(agreed);
    };
  };
  TextButton(panel, "Agree", "Agree", {0.0f, -120.0f}, {300.0f, 70.0f}, ACCENT, answerWith(true));
  TextButton(panel, "NotAgree", "Not agree", {0.0f, -205.0f}, {300.0f, 60.0f}, INK, answerWith(false));
}

}  // namespace services
