#pragma once
// The first-launch consent question. Either answer tells the advertisement mediation, closes
// the box, remembers that it was asked, then runs what the opener set.
#include <functional>
#include <vector>

#include "Framework/CommonFeatures/BaseBox.h"
#include "engine/core/Action.h"

class GDPRBox final : public BaseBox<GDPRBox> {
 public:
  static constexpr const char* AGREE_BUTTON = "AgreeButton";
  static constexpr const char* NO_AGREE_BUTTON = "NoAgreeButton";

  void SetAction(std::function<void()> action) { _action = std::move(action); }
  void OnClickAgree() { Choose(true); }
  void OnClikNoAgree() { Choose(false); }

 protected:
  // Each copy wires its own two buttons.
  void OnAwake() override;

 private:
  void Choose(bool consent);

  std::function<void()> _action;
  std::vector<core::Subscription> _clicks;  // to its own buttons
};
