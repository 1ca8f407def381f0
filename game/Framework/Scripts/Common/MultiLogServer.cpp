/*
 * Each override wraps its own arguments in a small lambda and gives it to ForEach, which calls it
 * for one server after another on the caller's thread. The lambdas capture by reference, which
 * holds because ForEach has run them all before the override returns. An exception from one server
 * would keep the call from those after it.
 */
#include "Framework/Scripts/Common/MultiLogServer.h"

void MultiLogServer::LogEvent(const std::string& key) {
  ForEach([&](IUserLog& s) { s.LogEvent(key); });
}
void MultiLogServer::LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) {
  // The servers all get the same vector by const reference; this class makes no copy for them.
  ForEach([&](IUserLog& s) { s.LogEvent(name, parameters); });
}
void MultiLogServer::LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) {
  ForEach([&](IUserLog& s) { s.LogEvent(name, parameterName, parameterValue); });
}
void MultiLogServer::LogEvent(const std::string& name, const std::string& parameterName,
                              const std::string& parameterValue) {
  ForEach([&](IUserLog& s) { s.LogEvent(name, parameterName, parameterValue); });
}
void MultiLogServer::LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                              const std::string& param2, const std::string& value2) {
  ForEach([&](IUserLog& s) { s.LogEvent(name, param1, value1, param2, value2); });
}
void MultiLogServer::LogScene(const std::string& sceneName) {
  ForEach([&](IUserLog& s) { s.LogScene(sceneName); });
}
void MultiLogServer::SetUserProperty(const std::string& name, const std::string& val) {
  ForEach([&](IUserLog& s) { s.SetUserProperty(name, val); });
}
void MultiLogServer::InitComplete(bool isComplete) {
  ForEach([&](IUserLog& s) { s.InitComplete(isComplete); });
}
