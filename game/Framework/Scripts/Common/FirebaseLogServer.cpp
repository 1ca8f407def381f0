/*
 * Wraps each log call in a closure over the analytics service and either runs it or holds it until
 * start-up is reported. The LogEvent overloads and SetUserProperty go through Send, which alone
 * decides between the two. InitComplete fires _subject, and the subscription made in the
 * constructor answers by running Replay. The closures own copies of their arguments, so the
 * caller's strings may be gone by the time they run.
 */
#include "Framework/Scripts/Common/FirebaseLogServer.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/RoutineWaits.h"
#include "engine/services/OutsideServices.h"

namespace {

// Fetched when a closure runs, not when it is queued.
services::IAnalytics& Sdk() { return *services::Outside().analytics; }

// The call is taken by value because the routine can outlive the local in Replay's loop. It runs
// before the wait.
core::Routine Deferred(std::function<void()> call) {
  call();
  co_await core::EndOfFrame();
}

std::vector<services::AnalyticsParameter> Converted(const std::vector<LogParameter>& parameters) {
  std::vector<services::AnalyticsParameter> converted;
  converted.reserve(parameters.size());
  for (const LogParameter& parameter : parameters) converted.push_back(parameter.GetFirebaseParameter());
  return converted;
}

}  // namespace

FirebaseLogServer::FirebaseLogServer() {
  _replay = _subject.Connect([this] { Replay(); });
}

void FirebaseLogServer::Send(SdkCall call) {
  if (_isCompleted) {
    call();
    return;
  }
  // Checked before adding, which keeps the bound exact: with 1000 calls waiting, the next one
  // pushes out the first.
  if (_queueEvent.size() >= MAX_QUEUED) {
    _queueEvent.pop_front();
    if (!_warnedOfDrops) {
      _warnedOfDrops = true;
      core::Log::Warning("Analytics is not ready: more than {} calls waiting, the oldest are dropped", MAX_QUEUED);
    }
  }
  _queueEvent.push_back(std::move(call));
}

void FirebaseLogServer::Replay() {
  while (!_queueEvent.empty()) {
    SdkCall call = std::move(_queueEvent.front());
    // Taken off the queue before it starts, so no call is replayed twice.
    _queueEvent.pop_front();
    core::RoutineRunner::Persistent().Start(Deferred(std::move(call)));
  }
}

void FirebaseLogServer::LogEvent(const std::string& name) {
  Send([name] { Sdk().LogEvent(name); });
}

void FirebaseLogServer::LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) {
  // The conversion happens in the capture, at the moment of logging, so the closure holds no
  // LogParameter.
  Send([name, converted = Converted(parameters)] { Sdk().LogEvent(name, converted); });
}

void FirebaseLogServer::LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) {
  Send([=] { Sdk().LogEvent(name, {{parameterName, static_cast<std::int64_t>(parameterValue)}}); });
}

void FirebaseLogServer::LogEvent(const std::string& name, const std::string& parameterName,
                                 const std::string& parameterValue) {
  Send([=] { Sdk().LogEvent(name, {{parameterName, parameterValue}}); });
}

void FirebaseLogServer::LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                                 const std::string& param2, const std::string& value2) {
  Send([=] { Sdk().LogEvent(name, {{param1, value1}, {param2, value2}}); });
}

void FirebaseLogServer::LogScene(const std::string& /*sceneName*/) {}

void FirebaseLogServer::SetUserProperty(const std::string& name, const std::string& val) {
  Send([=] { Sdk().SetUserProperty(name, val); });
}

void FirebaseLogServer::InitComplete(bool isComplete) {
  // Set before _subject fires, so a call logged during the replay goes straight through instead of
  // back into the queue being emptied. A false result leaves the waiting calls where they are.
  _isCompleted = isComplete;
  if (!isComplete) return;
  _subject.Invoke();
  _subject.Clear();
}
