#pragma once
// A debugging log server: writes each analytics call to the engine's log, sends nothing.
#include "Framework/Scripts/Common/IUserLog.h"

class MockLogServer final : public IUserLog {
 public:
  void LogEvent(const std::string& key) override;
  void LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) override;
  void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) override;
  void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue) override;
  void LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                const std::string& param2, const std::string& value2) override;
  void LogScene(const std::string& sceneName) override;
  void SetUserProperty(const std::string& name, const std::string& val) override;
  void InitComplete(bool isComplete) override;

  // The two LogSelectContent overloads override nothing, so they are called on a MockLogServer
  // itself.
  void LogSelectContent(const std::string& content);
  void LogSelectContent(const std::string& content, const std::string& parameterName, const std::string& value);

 private:
  // Static because the server keeps no state; the log line depends on the message alone.
  static void LogMessage(const std::string& message);
};
