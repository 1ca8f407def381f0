/*
 * Builds one message from the arguments of a call and passes it to LogMessage, where the writing
 * to the engine's log is done. The event with a key alone and InitComplete are accepted but write
 * nothing.
 */
#include "Framework/Scripts/Common/MockLogServer.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

void MockLogServer::LogMessage(const std::string& message) {
  // The message goes in as an argument, not as the format, so braces in an event name are printed
  // as they stand.
  core::Log::Info("<color=#00FFA3>Mock log: {}</color>", message);
}

// Does nothing, so an event sent without parameters leaves no trace in the log.
void MockLogServer::LogEvent(const std::string& /*key*/) {}

void MockLogServer::LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) {
  std::string message = name + "\n";
  // One parameter to a line under the event's name: "win" with level 3 logs "win", then "level
  // Long 3".
  for (const LogParameter& parameter : parameters) message += parameter.ToString() + "\n";
  LogMessage(message);
}

void MockLogServer::LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) {
  // For example "win param: level 3".
  LogMessage(fmt::format("{} param: {} {}", name, parameterName, parameterValue));
}

void MockLogServer::LogEvent(const std::string& name, const std::string& parameterName,
                             const std::string& parameterValue) {
  LogMessage(name + " param: " + parameterName + " " + parameterValue);
}

void MockLogServer::LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                             const std::string& param2, const std::string& value2) {
  // Pairs are bracketed to keep them apart: "win param: (level-3) , (mode-hard)".
  LogMessage(name + " param: (" + param1 + "-" + value1 + ") , (" + param2 + "-" + value2 + ")");
}

void MockLogServer::LogScene(const std::string& sceneName) { LogMessage("Scene " + sceneName); }

void MockLogServer::SetUserProperty(const std::string& name, const std::string& val) {
  LogMessage("SetProperty " + name + val);
}

void MockLogServer::InitComplete(bool /*isComplete*/) {}

void MockLogServer::LogSelectContent(const std::string& content) { LogMessage("Select content " + content); }

void MockLogServer::LogSelectContent(const std::string& content, const std::string& parameterName,
                                     const std::string& value) {
  LogMessage("Select content " + content + " - " + parameterName + " - " + value);
}
