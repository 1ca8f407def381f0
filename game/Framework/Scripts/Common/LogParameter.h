/*
 * Holds a name, a type tag and a field for each kind of value, of which only the tagged one
 * carries data. The argument's type at construction picks the tag, and no method changes the
 * parameter afterwards.
 */
#pragma once
// One typed parameter of an analytics event: a text, a 64-bit integer or a double.
#include <cstdint>
#include <string>

#include "engine/services/Analytics.h"

class LogParameter {
 public:
  enum class LogType { Long = 0, String = 1, Double = 2 };

  LogParameter(std::string parameterName, std::string parameterValue);
  LogParameter(std::string parameterName, const char* parameterValue);
  LogParameter(std::string parameterName, std::int64_t parameterValue);
  // Without this overload a plain int would be ambiguous, as it converts equally well to the
  // 64-bit integer and to double.
  LogParameter(std::string parameterName, int parameterValue)
      : LogParameter(std::move(parameterName), static_cast<std::int64_t>(parameterValue)) {}
  LogParameter(std::string parameterName, double parameterValue);

  const std::string& ParameterName() const { return _parameterName; }
  // The value getters don't look at the tag: LongValue() of a text parameter is 0, so check Type()
  // first.
  const std::string& StringValue() const { return _stringValue; }
  std::int64_t LongValue() const { return _longValue; }
  double DoubleValue() const { return _doubleValue; }
  LogType Type() const { return _type; }

  services::AnalyticsParameter GetFirebaseParameter() const;
  // "<name> <type> <value>".
  std::string ToString() const;

 private:
  std::string _parameterName;
  std::string _stringValue;
  std::int64_t _longValue = 0;
  double _doubleValue = 0.0;
  LogType _type;
};
