#pragma once
// Asks the consent service, on the first frame, whether this user must consent to advertising;
// shows its form when so, and starts advertising once ads may be requested, or at once when the
// request itself fails. Advertising starts at most once a run.
#include <optional>

#include "engine/scene/Component.h"
#include "engine/services/ConsentForm.h"

class UMPAdmob final : public scene::Component {
 public:
  void CheckGDPR();
  void OnConsentInfoUpdated(const std::optional<services::FormError>& consentError);
  // Starts advertising: the app-open service, then the advertisement manager.
  void Init();

 protected:
  void Start() override { CheckGDPR(); }

 private:
  void OnConsentFormDone(const std::optional<services::FormError>& formError);
  bool _adsStarted = false;
};
