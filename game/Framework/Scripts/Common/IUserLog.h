#pragma once
// What every analytics log server offers; the facade sends through UserLogServer::LogServer().
#include <string>
#include <vector>

#include "Framework/Scripts/Common/LogParameter.h"

class IUserLog {
 public:
  virtual ~IUserLog() = default;
  virtual void LogEvent(const std::string& key) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue) = 0;
  virtual void LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                        const std::string& param2, const std::string& value2) = 0;
  virtual void LogScene(const std::string& sceneName) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& val) = 0;
  // The analytics service finished its start-up check, successfully or not.
  virtual void InitComplete(bool isComplete) = 0;
};
