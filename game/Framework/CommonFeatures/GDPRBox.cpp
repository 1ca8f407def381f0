/*
 * Finds the two answer buttons by name among the direct children of mainPanel and sends both
 * clicks through Choose, which differs only in the consent it passes on.
 */
#include "Framework/CommonFeatures/GDPRBox.h"

#include "Framework/Scripts/Common/DataManager.h"
#include "engine/services/OutsideServices.h"
#include "engine/ui/Button.h"

void GDPRBox::OnAwake() {
  if (!mainPanel) return;
  scene::GameObject& panel = mainPanel->GetGameObject();
  for (std::size_t i = 0; i < panel.ChildCount(); ++i) {
    scene::GameObject& child = panel.Child(i);
    auto* button = child.GetComponent<ui::Button>();
    if (!button) continue;
    if (child.Name() == AGREE_BUTTON) _clicks.push_back(button->onClick.Connect([this] { OnClickAgree(); }));
    if (child.Name() == NO_AGREE_BUTTON) _clicks.push_back(button->onClick.Connect([this] { OnClikNoAgree(); }));
  }
}

void GDPRBox::Choose(bool consent) {
  if (const auto& mediation = services::Outside().mediation) mediation->SetConsent(consent);
  SimplePool::Despawn(GetGameObject());
  DataManager::SetIsShowedGDPRPopup(true);
  // Comes last, so the opener's action runs with the answer passed on and the flag already set.
  if (_action) _action();
}
