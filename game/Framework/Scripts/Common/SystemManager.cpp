/*
 * Runs a periodic connectivity check as a routine that Start launches and OnDestroy stops. Each
 * round waits, lets AskOnline fill in the answer, then has ShowOffline open or close the box to
 * match.
 */
#include "Framework/Scripts/Common/SystemManager.h"

#include "Framework/Scripts/Common/DataManager.h"
#include "Framework/Scripts/Common/GlobalTimeScript.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/RoutineWaits.h"
#include "engine/net/HttpFetch.h"
#include "engine/net/Reachability.h"
#include "engine/settings/SharedSettings.h"

bool SystemManager::InternetAvailable() {
  return net::Reachability::Current() != net::NetworkReachability::NotReachable;
}

void SystemManager::PlayGame() {
  DataManager::InGame = true;
  core::Log::Error("Play Game");
}

void SystemManager::Start() { _check = core::RoutineRunner::Persistent().Start(CheckInternetConnection()); }

// The runner is persistent and would not end the routine with this object, so it is stopped by its
// id.
void SystemManager::OnDestroy() { core::RoutineRunner::Persistent().Stop(_check); }

void SystemManager::OnApplicationQuit() { GlobalTimeScript::CheckTotalDaysPlayed(); }

core::Routine SystemManager::CheckInternetConnection() {
  // Outlives scenes on the persistent runner, so it holds its manager by Ref and ends with it.
  const scene::Ref<SystemManager> self(this);
  const core::WaitForSeconds period(CHECK_PERIOD);
  while (self) {
    // The wait comes first, so the first question is asked 20 s after the start.
    co_await period;
    bool online = false;
    co_await AskOnline(online);
    // The manager may have been destroyed while the answer was awaited, so it is tested again
    // before use.
    if (!self) co_return;
    self->ShowOffline(!online);
  }
}

core::Routine SystemManager::AskOnline(bool& online) {
  online = InternetAvailable();
  const std::string url = settings::Shared().GetString(CHECK_URL_KEY);
  // Without a network, or without an address to ask, the device's own network state is the answer.
  if (!online || url.empty()) co_return;
  net::HttpFetch fetch(url, {CHECK_TIMEOUT, 4096});
  const net::HttpResponse answer = co_await core::Await(fetch.TakeAnswer());
  // Only a reported error counts as offline; the content of the answer is not looked at.
  online = answer.error.empty();
}

void SystemManager::ShowOffline(bool offline) {
  // A box that is gone or inactive counts as not showing, so it can be opened anew.
  const bool showing = noInternetBox && noInternetBox->GetGameObject().ActiveSelf();
  if (offline && !showing) {
    // If no box could be made, the reference stays as it was and the next round tries again.
    if (NoInternetBox* box = BaseBox<NoInternetBox>::Create()) noInternetBox = box;
  } else if (!offline && showing) {
    noInternetBox->Close();
  }
}
