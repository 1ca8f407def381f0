/*
 * Sets up one dialog by rewriting its texts, visible parts and stored actions each time it is
 * used. The AddMessage methods do the set-up and return the box, so calls can be chained. OnAwake
 * connects the buttons to handlers that look up the stored actions at click time, so new actions
 * need no rewiring. A box can come back from a pool, so whatever a set-up method leaves alone
 * keeps its value from the earlier use.
 */
#include "Framework/CommonFeatures/ConfirmBox.h"

#include <utility>

namespace {

void SetText(const scene::Ref<ui::Text>& text, const std::string& words) {
  if (text) text->text = words;
}

template <class T>
void SetShown(const scene::Ref<T>& part, bool shown) {
  if (part) part->GetGameObject().SetActive(shown);
}

// Returns a reference to one of its arguments. A literal fallback makes a temporary string, so the
// result must be used within the same full expression, as the SetText calls do.
const std::string& OrDefault(const std::string& caption, const std::string& fallback) {
  return caption.empty() ? fallback : caption;
}

}  // namespace

void ConfirmBox::OnAwake() {
  if (_yesButton) _clicks.push_back(_yesButton->onClick.Connect([this] { OnClickYesButton(); }));
  if (_noButton) _clicks.push_back(_noButton->onClick.Connect([this] { OnClickNoButton(); }));
  // Goes straight to Close, so neither answer's action runs.
  if (_closeButton) _clicks.push_back(_closeButton->onClick.Connect([this] { Close(); }));
}

void ConfirmBox::RemapRefs(const scene::RefRemap& remap) {
  BaseBox::RemapRefs(remap);
  remap(_titleMessage);
  remap(_yesText);
  remap(_noText);
  remap(_messageText);
  remap(_yesButton);
  remap(_noButton);
  remap(_closeButton);
  remap(blackGround);
  remap(adsIcon);
}

ConfirmBox* ConfirmBox::AddMessageYesNo(const std::string& titleString, const std::string& messageString,
                                        std::function<void()> onYesClick, std::function<void()> onNoClick,
                                        const std::string& yesString, const std::string& noString,
                                        std::function<void()> OnCloseBoxAction, bool isAdsPopup) {
  SetText(_titleMessage, titleString);
  SetText(_messageText, messageString);
  SetText(_yesText, OrDefault(yesString, "Yes"));
  SetText(_noText, OrDefault(noString, "No"));
  SetShown(_yesButton, true);
  SetShown(_noButton, true);
  // All three actions are replaced even when null, so none from an earlier use can fire.
  _onYesClick = std::move(onYesClick);
  _onNoClick = std::move(onNoClick);
  OnCloseBox = std::move(OnCloseBoxAction);
  SetShown(adsIcon, isAdsPopup);
  return EnableBackground();
}

ConfirmBox* ConfirmBox::AddMessageOK(const std::string& titleString, const std::string& messageString,
                                     std::function<void()> onOKClick, const std::string& okString,
                                     bool /*isAutoLockEscape*/) {
  SetText(_titleMessage, titleString);
  SetText(_messageText, messageString);
  SetShown(_noButton, false);
  SetShown(_yesButton, true);
  // A pooled box may come from an advertisement question; a plain Ok is none.
  SetShown(adsIcon, false);
  SetText(_yesText, OrDefault(okString, "Ok"));
  _onYesClick = nullptr;
  // The Ok action is kept as the close action and runs through Close, not from OnClickYesButton;
  // that is why _onYesClick is emptied above.
  OnCloseBox = std::move(onOKClick);
  return this;
}

ConfirmBox* ConfirmBox::AddMessage(const std::string& titleString, const std::string& messageString,
                                   const std::string& yesString, const std::string& noString) {
  AddMessageYesNo(titleString, messageString, nullptr, nullptr, yesString, noString, nullptr, false);
  // Must follow AddMessageYesNo, which has just shown both buttons.
  SetShown(_yesButton, false);
  SetShown(_noButton, false);
  return ShowCloseButton(false);
}

ConfirmBox* ConfirmBox::AddMessageUpdate(const std::string& messageString, bool /*isAutoLockEscape*/) {
  SetText(_messageText, messageString);
  return ShowCloseButton(false);
}

ConfirmBox* ConfirmBox::ShowCloseButton(bool isShow) {
  SetShown(_closeButton, isShow);
  return this;
}

ConfirmBox* ConfirmBox::EnableBackground() {
  if (blackGround) blackGround->SetActive(true);
  return this;
}

void ConfirmBox::OnClickYesButton() {
  Close();
  if (_onYesClick) _onYesClick();
}

void ConfirmBox::OnClickNoButton() {
  Close();
  if (_onNoClick) _onNoClick();
}
