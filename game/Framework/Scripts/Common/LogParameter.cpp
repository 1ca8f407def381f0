/*
 * Each constructor fills one value field and sets the matching type tag; the two readers, one for
 * the analytics service and one for logs, choose the field by that tag.
 */
#include "Framework/Scripts/Common/LogParameter.h"

#include <fmt/format.h>

LogParameter::LogParameter(std::string parameterName, std::string parameterValue)
    : _parameterName(std::move(parameterName)), _stringValue(std::move(parameterValue)), _type(LogType::String) {}

// The pointer must not be null, since a std::string is built from it.
LogParameter::LogParameter(std::string parameterName, const char* parameterValue)
    : LogParameter(std::move(parameterName), std::string(parameterValue)) {}

LogParameter::LogParameter(std::string parameterName, std::int64_t parameterValue)
    : _parameterName(std::move(parameterName)), _longValue(parameterValue), _type(LogType::Long) {}

LogParameter::LogParameter(std::string parameterName, double parameterValue)
    : _parameterName(std::move(parameterName)), _doubleValue(parameterValue), _type(LogType::Double) {}

services::AnalyticsParameter LogParameter::GetFirebaseParameter() const {
  switch (_type) {
    case LogType::Double: return {_parameterName, _doubleValue};
    case LogType::String: return {_parameterName, _stringValue};
    // Long leaves the switch for the return below it, which also gives the function a result on
    // every path.
    case LogType::Long: break;
  }
  return {_parameterName, _longValue};
}

std::string LogParameter::ToString() const {
  switch (_type) {
    // A parameter "level" with the integer 3 reads "level Long 3".
    case LogType::Long: return fmt::format("{} Long {}", _parameterName, _longValue);
    case LogType::String: return fmt::format("{} String {}", _parameterName, _stringValue);
    case LogType::Double: return fmt::format("{} Double {}", _parameterName, _doubleValue);
  }
  // Reached only by a tag outside the three named types, which is shown as its number.
  return fmt::format("{} {}", _parameterName, static_cast<int>(_type));
}
