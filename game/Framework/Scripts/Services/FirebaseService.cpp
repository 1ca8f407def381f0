/*
 * Runs start-up as one routine that Awake starts and that awaits a second routine for the
 * dependency check. The check hands back its outcome through _fixResult, which is therefore valid
 * only after that await. Push, remote configuration and user properties all lie behind a
 * successful result.
 */
#include "Framework/Scripts/Services/FirebaseService.h"

#include "Framework/Scripts/Common/RemoteConfig.h"
#include "Framework/Scripts/Common/UserLogServer.h"
#include "Framework/Scripts/Services/Analytics.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWaits.h"
#include "engine/net/Reachability.h"
#include "engine/scene/Ref.h"
#include "engine/services/OutsideServices.h"

namespace {

// A new context (a test's) has not started the service.
const core::ContextReset initReset([] { FirebaseService::InitCompleted = false; });

}  // namespace

bool FirebaseService::InternetAvailable() {
  return net::Reachability::Current() != net::NetworkReachability::NotReachable;
}

void FirebaseService::Awake() { StartRoutine(Init()); }

core::Routine FirebaseService::Init() {
  const core::WaitForSecondsRealtime poll(NETWORK_POLL_SECONDS);
  // The wait comes before the first look, so even a connected device spends one poll here; a
  // network that appears after 2.4 s is noticed at about 3 s.
  do {
    co_await poll;
  } while (!InternetAvailable());
  co_await CheckAndFixDependenciesAsync();
  // Told before the early return, so the log server hears of a failed check too.
  UserLogServer::LogServer().InitComplete(_fixResult);
  core::Log::Info("Firebase initialize : {}", _fixResult ? "True" : "False");
  if (!_fixResult) co_return;
  // The callback can outlive this component; the Ref then tests empty and the token is dropped.
  services::Outside().push->SubscribeTokenReceived([self = scene::Ref<FirebaseService>(this)](const std::string& token) {
    if (self) self->OnTokenReceived(token);
  });
  RemoteConfig::FetchData();
  // Stays false after a failed check, because the routine has already returned.
  InitCompleted = true;
  Analytics::SetInstallVersion();
  Analytics::SetDaysPlaying();
  Analytics::SetLevelReach();
}

namespace {

// A zero timeout makes this a look that does not block the frame.
bool Ready(const std::shared_future<services::DependencyStatus>& task) {
  return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// get() rethrows what the task threw; a std::exception counts as a failed check. Called once the
// task is ready, so get() does not wait.
bool Succeeded(const std::shared_future<services::DependencyStatus>& task) {
  try {
    return task.get() == services::DependencyStatus::Available;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

core::Routine FirebaseService::CheckAndFixDependenciesAsync() {
  const std::shared_future<services::DependencyStatus> task = services::Outside().analytics->CheckAndFixDependenciesAsync();
  // Looked at once a frame; a wait built around a capturing lambda is miscompiled in routines.
  while (!Ready(task)) co_await core::NextFrame();
  _fixResult = Succeeded(task);
}

// The token names the device: it goes to attribution and nowhere else.
void FirebaseService::OnTokenReceived(const std::string& token) { services::Outside().attribution->SetUninstallToken(token); }
