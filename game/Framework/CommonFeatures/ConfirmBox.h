/*
 * Declares a dialog whose parts are scene references and whose content is set for each use through
 * methods that return the box itself. A text, button, icon or background that is not set is
 * skipped.
 */
#pragma once
// A question with yes and no (or a single Ok), or a bare message the caller closes itself.
// Either answer closes the box first, so the close action runs before the answer's own.
#include <functional>
#include <string>
#include <vector>

#include "Framework/CommonFeatures/BaseBox.h"
#include "engine/core/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ConfirmBox final : public BaseBox<ConfirmBox> {
 public:
  scene::Ref<ui::Text> _titleMessage;
  scene::Ref<ui::Text> _yesText;
  scene::Ref<ui::Text> _noText;
  scene::Ref<ui::Text> _messageText;
  scene::Ref<ui::Button> _yesButton;
  scene::Ref<ui::Button> _noButton;
  scene::Ref<ui::Button> _closeButton;
  scene::Ref<scene::GameObject> blackGround;
  scene::Ref<ui::Image> adsIcon;

  // Empty captions become "Yes" and "No". The close button is left as it was.
  ConfirmBox* AddMessageYesNo(const std::string& titleString, const std::string& messageString = "",
                              std::function<void()> onYesClick = nullptr, std::function<void()> onNoClick = nullptr,
                              const std::string& yesString = "", const std::string& noString = "",
                              std::function<void()> OnCloseBoxAction = nullptr, bool isAdsPopup = false);
  ConfirmBox* AddMessageOK(const std::string& titleString, const std::string& messageString = "",
                           std::function<void()> onOKClick = nullptr, const std::string& okString = "",
                           bool isAutoLockEscape = false);
  ConfirmBox* AddMessage(const std::string& titleString, const std::string& messageString = "",
                         const std::string& yesString = "", const std::string& noString = "");
  // Changes the message and hides the close button; the title, answer buttons and actions stay as
  // last set.
  ConfirmBox* AddMessageUpdate(const std::string& messageString = "", bool isAutoLockEscape = false);
  ConfirmBox* ShowCloseButton(bool isShow);
  ConfirmBox* EnableBackground();

  void OnClickYesButton();
  void OnClickNoButton();

 protected:
  void OnAwake() override;
  void RemapRefs(const scene::RefRemap& remap) override;

 private:
  // Empty after AddMessageOK or AddMessage; a click then only closes the box.
  std::function<void()> _onYesClick;
  std::function<void()> _onNoClick;
  // The handlers capture this, so the subscriptions are held here to end with the box.
  std::vector<core::Subscription> _clicks;  // to its own buttons
};
