#pragma once
// A clock that stops trusting the device once a world-time service has answered, and the count
// of days played built on it. Until an answer comes (and when none does) the clock holds the
// device's local time taken at start-up. The address is a stored setting; plain http is
// refused except on this machine's loopback, and answers are bounded in time and size.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "Framework/Scripts/Common/DesignPattern/Singleton.h"
#include "Framework/Scripts/Common/LocalDateTime.h"
#include "engine/core/Context.h"
#include "engine/core/Routine.h"

class GlobalTimeScript final : public Singleton<GlobalTimeScript> {
 public:
  // The world-time endpoint: the scheme and host come from the stored setting WEB_CLOCK_URL
  // (default API_HOST), the path is always API_PATH; ApiUrl() joins them.
  static constexpr std::string_view API_HOST = "https://worldtimeapi.org";
  static constexpr std::string_view API_PATH = "/api/ip";
  static constexpr std::string_view API_URL_KEY = "WEB_CLOCK_URL";
  static constexpr std::chrono::milliseconds TIMEOUT{5000};
  static constexpr std::size_t MAX_ANSWER_BYTES = 16 * 1024;
  // Answers dated outside these years are taken for a broken service.
  static constexpr int FIRST_SANE_YEAR = 2000;
  static constexpr int LAST_SANE_YEAR = 2200;

  struct TimeData {
    std::string datetime;
  };

  bool IsTimeLoaded = false;
  static inline LocalDateTime CurrentDateTime = localdatetime::DeviceNow();

  static std::string ApiUrl();
  static void SetCurrentDateTime(LocalDateTime time);

  core::Routine GetRealDateTimeFromAPI();
  static std::optional<LocalDateTime> ParseDateTime(std::string_view dateTime);
  LocalDateTime GetStartDateTime() const { return CurrentDateTime; }
  // The clock carried forward by the real time gone since it was last set.
  static LocalDateTime GetCurrentDateTime();
  // Starts a new fetch; the answer, if any, lands later.
  LocalDateTime GetDateTimeNow();
  static core::Routine IsTheTimeCorrect();
  static void CheckTotalDaysPlayed();
  static void CounMoreDaysPlayed();

 protected:
  void Start() override;

 private:
  // The clock's time from one answer, or none (with the reason logged).
  static std::optional<LocalDateTime> ReadAnswer(long status, const std::string& body);

  static inline float _currentSetAtRealtime = 0.0f;
  static const core::ContextReset _clockReset;  // a new context (a test's) starts on the device's time
};
