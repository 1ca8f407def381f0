#pragma once
// The log server in front of the analytics service. Until the service reports ready, each
// call is kept (with its arguments as they were) in a queue of at most MAX_QUEUED, dropping the
// oldest beyond that; readiness replays the queue in order, then calls go straight through.
#include <deque>
#include <functional>

#include "Framework/Scripts/Common/IUserLog.h"
#include "engine/core/Action.h"

class FirebaseLogServer final : public IUserLog {
 public:
  static constexpr std::size_t MAX_QUEUED = 1000;

  FirebaseLogServer();

  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) override;
  void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) override;
  void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue) override;
  void LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                const std::string& param2, const std::string& value2) override;
  // Scene loads are not sent.
  void LogScene(const std::string& sceneName) override;
  void SetUserProperty(const std::string& name, const std::string& val) override;
  void InitComplete(bool isComplete) override;

  bool IsCompleted() const { return _isCompleted; }
  std::size_t Queued() const { return _queueEvent.size(); }

 private:
  using SdkCall = std::function<void()>;
  void Send(SdkCall call);
  void Replay();

  // Fired once, at readiness.
  core::Action<> _subject;
  core::Subscription _replay;
  std::deque<SdkCall> _queueEvent;
  bool _isCompleted = false;
  bool _warnedOfDrops = false;
};
