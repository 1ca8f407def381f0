/*
 * Walks through consent as a chain of callbacks: an information update, then the form if required,
 * then Init. The branches that may start advertising meet in Init, which lets only the first
 * through. When the form ends without an error but ads may not be requested, nothing is started.
 */
#include "Framework/Scripts/Services/UMPAdmob.h"

#include "Framework/Scripts/Common/RegisterMonoService.h"
#include "Framework/Scripts/Services/AdmobAppOpenService.h"
#include "Framework/Scripts/Services/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/services/OutsideServices.h"

namespace {

// Looked up at each use, not kept; the consent service must be set by then.
services::IConsentForm& Sdk() { return *services::Outside().consent; }

}  // namespace

void UMPAdmob::CheckGDPR() {
  services::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  core::Log::Info("aaaaa ConsentInformation {}", services::ToString(Sdk().Status()));
  // The answer may come after this component is gone; the Ref then tests empty and the answer is
  // ignored.
  Sdk().RequestConsentInfoUpdate(parameters, [self = scene::Ref<UMPAdmob>(this)](const auto& error) {
    if (self) self->OnConsentInfoUpdated(error);
  });
}

void UMPAdmob::OnConsentInfoUpdated(const std::optional<services::FormError>& consentError) {
  if (consentError) {
    Init();
    core::Log::Error("UMP Error 1 {}", consentError->message);
    return;
  }
  Sdk().LoadAndShowConsentFormIfRequired([self = scene::Ref<UMPAdmob>(this)](const auto& formError) {
    if (self) self->OnConsentFormDone(formError);
  });
}

void UMPAdmob::OnConsentFormDone(const std::optional<services::FormError>& formError) {
  if (formError) {
    core::Log::Error("UMP Error {}", formError->message);
    Init();
  } else if (Sdk().CanRequestAds()) {
    core::Log::Info("UMP Request Ads");
    Init();
  }
}

void UMPAdmob::Init() {
  // A service that answers twice must not start advertising twice.
  if (_adsStarted) return;
  // Set before the two starts, so a call arriving from within them returns at once.
  _adsStarted = true;
  RegisterMonoService<AdmobAppOpenService>();
  Singleton<AdsManager>::Instance().Init();
}
