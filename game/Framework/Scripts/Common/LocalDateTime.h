#pragma once
// A wall-clock date and time without a zone, to the second, and the one text form the
// framework stores it in ("2025-03-07 09:05:00"), which reads back the same on any device.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using LocalDateTime = std::chrono::local_seconds;

namespace localdatetime {

// The device's local wall clock now.
LocalDateTime DeviceNow();
LocalDateTime Make(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);
std::chrono::year_month_day DateOf(LocalDateTime time);
std::chrono::hh_mm_ss<std::chrono::seconds> TimeOf(LocalDateTime time);

std::string ToText(LocalDateTime time);
// Exactly the ToText form with a real calendar date and time; anything else is none.
std::optional<LocalDateTime> FromText(std::string_view text);

}  // namespace localdatetime
