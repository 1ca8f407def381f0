/*
 * Converts between the device clock, calendar fields, a count of local seconds and the stored
 * text. Both the device clock and parsed text go through Make, so one function builds the values;
 * ToText takes them apart again through DateOf and TimeOf, which split a value at its midnight.
 */
#include "Framework/Scripts/Common/LocalDateTime.h"

#include <cstdio>
#include <ctime>
#include <regex>

namespace localdatetime {

using namespace std::chrono;

LocalDateTime DeviceNow() {
  const std::time_t now = system_clock::to_time_t(system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // The C calendar counts years from 1900 and months from 0, so 125 and 2 become 2025 and 3.
  return Make(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday),
              local.tm_hour, local.tm_min, local.tm_sec);
}

// Checks no ranges: the clock part is added as durations, so hour 25 lands at 01:00 on the next
// day. FromText therefore checks its fields before it calls this.
LocalDateTime Make(int year, unsigned month, unsigned day, int hour, int minute, int second) {
  const local_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  return date + hours{hour} + minutes{minute} + seconds{second};
}

year_month_day DateOf(LocalDateTime time) { return year_month_day{floor<days>(time)}; }

// floor rounds towards the past, so a time before 1970 still gives a time of day counted forward
// from midnight.
hh_mm_ss<seconds> TimeOf(LocalDateTime time) { return hh_mm_ss<seconds>{time - floor<days>(time)}; }

std::string ToText(LocalDateTime time) {
  const year_month_day date = DateOf(time);
  const hh_mm_ss<seconds> clock = TimeOf(time);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<LocalDateTime> FromText(std::string_view text) {
  static const std::regex form(R"((\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2}))");
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(text.begin(), text.end(), m, form)) return std::nullopt;
  // The pattern allows at most four digits a field, so stoi can neither fail nor overflow.
  const auto number = [&](int i) { return std::stoi(m[i].str()); };
  const year_month_day date{std::chrono::year{number(1)}, std::chrono::month{static_cast<unsigned>(number(2))},
                            std::chrono::day{static_cast<unsigned>(number(3))}};
  // The pattern checks digits only; this refuses 2025-02-30 or 24:00:00, which match it.
  if (!date.ok() || number(4) > 23 || number(5) > 59 || number(6) > 59) return std::nullopt;
  return Make(number(1), static_cast<unsigned>(number(2)), static_cast<unsigned>(number(3)), number(4), number(5),
              number(6));
}

}  // namespace localdatetime
