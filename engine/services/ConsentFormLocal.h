#pragma once
// The consent form on a desktop. Whether this user must be asked is `consentRequired`; the
// answer is kept in the shared stored settings (the service's own key), so the form shows only until
// it is answered. Requests answer as `update` and `form` say. Declining keeps ads off.
#include <memory>

#include "engine/services/Answering.h"
#include "engine/services/ConsentForm.h"

namespace services {

// Agrees or declines at once: the headless stand-in for a player at the form.
class AnsweringConsentPresenter final : public IConsentPresenter, private StandIn {
 public:
  void ShowConsentForm(std::function<void(bool agreed)> choice) override;
  bool agree = true;
  int shown = 0;
};

class ConsentFormLocal final : public IConsentForm, private StandIn {
 public:
  static constexpr const char* CHOICE_KEY = "LocalConsentChoice";
  static constexpr int FORM_UNAVAILABLE = 3;
  static constexpr int NETWORK_ERROR = 2;

  // Null presenter agrees at once.
  explicit ConsentFormLocal(std::shared_ptr<IConsentPresenter> presenter = nullptr);

  ConsentStatus Status() const override { return _status; }
  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) override;
  void LoadAndShowConsentFormIfRequired(Done done) override;
  bool CanRequestAds() const override;

  IConsentPresenter& Presenter() { return *_presenter; }

  bool consentRequired = true;
  Answering update = Answering::Succeed();
  Answering form = Answering::Succeed();

 private:
  enum Choice { NONE = 0, AGREED = 1, DECLINED = 2 };
  Choice StoredChoice() const;

  std::shared_ptr<IConsentPresenter> _presenter;
  ConsentStatus _status = ConsentStatus::Unknown;
};

}  // namespace services
