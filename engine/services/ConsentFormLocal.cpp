#include "engine/services/ConsentFormLocal.h"

#include "engine/settings/SharedSettings.h"

namespace services {

const char* ToString(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "UNKNOWN";
    case ConsentStatus::NotRequired: return "NOT_REQUIRED";
    case ConsentStatus::Required: return "REQUIRED";
    case ConsentStatus::Obtained: return "OBTAINED";
  }
  return "UNKNOWN";
}

void AnsweringConsentPresenter::ShowConsentForm(std::function<void(bool agreed)> choice) {
  ++shown;
  Answer(Answering::Succeed(), [this, choice = std::move(choice)](bool) { choice(agree); });
}

ConsentFormLocal::ConsentFormLocal(std::shared_ptr<IConsentPresenter> presenter)
    : _presenter(presenter ? std::move(presenter) : std::make_shared<AnsweringConsentPresenter>()) {}

ConsentFormLocal::Choice ConsentFormLocal::StoredChoice() const {
  const int stored = settings::Shared().GetInt(CHOICE_KEY, NONE);
  return stored == AGREED || stored == DECLINED ? static_cast<Choice>(stored) : NONE;
}

void ConsentFormLocal::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) {
  Answer(update, [this, parameters, done = std::move(done)](bool ok) {
    if (!ok) {
      done(FormError{NETWORK_ERROR, "Error making request: the consent server could not be reached"});
      return;
    }
    // Under-age users get no personalised ads, and are not asked.
    if (!consentRequired || parameters.tagForUnderAgeOfConsent) {
      _status = ConsentStatus::NotRequired;
    } else {
      _status = StoredChoice() == NONE ? ConsentStatus::Required : ConsentStatus::Obtained;
    }
    done(std::nullopt);
  });
}

void ConsentFormLocal::LoadAndShowConsentFormIfRequired(Done done) {
  Answer(form, [this, done = std::move(done)](bool ok) {
    if (!ok) {
      done(FormError{FORM_UNAVAILABLE, "The consent form could not be loaded"});
      return;
    }
    if (_status != ConsentStatus::Required) {
      done(std::nullopt);
      return;
    }
    _presenter->ShowConsentForm(WhileAlive([this, done](bool agreed) {
      settings::Shared().SetInt(CHOICE_KEY, agreed ? AGREED : DECLINED);
      _status = ConsentStatus::Obtained;
      done(std::nullopt);
    }));
  });
}

bool ConsentFormLocal::CanRequestAds() const {
  if (_status == ConsentStatus::NotRequired) return true;
  return _status == ConsentStatus::Obtained && StoredChoice() == AGREED;
}

}  // namespace services
