#pragma once
// The consent-form service: it learns whether this user must be asked before advertising,
// shows its form when so, remembers the answer between runs and says whether ads may be
// requested. Continuations run on the main thread, never inside the call.
#include <functional>
#include <optional>
#include <string>

namespace services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

const char* ToString(ConsentStatus status);

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct FormError {
  int code = 0;
  std::string message;
};

class IConsentForm {
 public:
  using Done = std::function<void(const std::optional<FormError>& error)>;

  virtual ~IConsentForm() = default;
  virtual ConsentStatus Status() const = 0;
  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) = 0;
  virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
  virtual bool CanRequestAds() const = 0;
};

// Shows the form and reports the player's choice.
class IConsentPresenter {
 public:
  virtual ~IConsentPresenter() = default;
  virtual void ShowConsentForm(std::function<void(bool agreed)> choice) = 0;
};

}  // namespace services
