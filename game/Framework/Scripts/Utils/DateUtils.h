#pragma once
// The server's time carried forward by the device clock: set the offset once from a server's
// milliseconds since 1970 (UTC), then read CurrentTime.
#include <chrono>
#include <cstdint>

class DateUtils {
 public:
  static constexpr std::chrono::sys_seconds Epoch{};
  static inline std::int64_t DELTA_TIME = 0;

  static void SetDeltaTime(std::int64_t serverCurrentTime);
  static std::int64_t CurrentTime() { return DeviceMillis() + DELTA_TIME; }

 private:
  static std::int64_t DeviceMillis() {
    const auto since = std::chrono::system_clock::now() - std::chrono::system_clock::time_point(Epoch);
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
  }
};
