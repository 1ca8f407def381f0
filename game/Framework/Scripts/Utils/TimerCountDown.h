#pragma once
// A countdown that reports the time left at once and then every second of real time (the game's
// pause does not hold it), and calls finish at the first tick that finds it run out.
#include <chrono>
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"

namespace SimpleTimer {

class TimerCountDown {
 public:
  enum class CountStatus { Begin = 0, Counting = 1, Finished = 2 };
  using DateTime = std::chrono::system_clock::time_point;
  using TimeSpan = std::chrono::milliseconds;

  TimerCountDown(std::function<DateTime()> now, TimeSpan timeGap, std::function<void(TimeSpan)> step,
                 std::function<void()> finish);
  // What is left of a countdown of timeGap that began at startTime.
  TimerCountDown(std::function<DateTime()> now, TimeSpan timeGap, DateTime startTime,
                 std::function<void(TimeSpan)> step, std::function<void()> finish);
  ~TimerCountDown() { Dispose(); }
  TimerCountDown(const TimerCountDown&) = delete;
  TimerCountDown& operator=(const TimerCountDown&) = delete;

  CountStatus Status() const { return _countStatus; }
  void Start();
  void Stop();
  void Dispose() { Stop(); }

 private:
  core::Routine Tick();
  void Finish();

  std::function<DateTime()> _now;
  std::function<void(TimeSpan)> _step;
  std::function<void()> _finish;
  TimeSpan _timeGap;
  DateTime _startTime{};
  core::RoutineId _disposables;
  CountStatus _countStatus = CountStatus::Begin;
  DateTime _beginDateTime{};
};

}  // namespace SimpleTimer
