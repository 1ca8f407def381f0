/*
 * Start reports the full gap, then runs Tick on the persistent runner until the time left drops
 * below zero. Stop, also called on destruction, ends that routine, which uses this object's
 * members.
 */
#include "Framework/Scripts/Utils/TimerCountDown.h"

#include "engine/core/RoutineWaits.h"

namespace SimpleTimer {

TimerCountDown::TimerCountDown(std::function<DateTime()> now, TimeSpan timeGap, std::function<void(TimeSpan)> step,
                               std::function<void()> finish)
    : _now(std::move(now)), _step(std::move(step)), _finish(std::move(finish)), _timeGap(timeGap) {}

TimerCountDown::TimerCountDown(std::function<DateTime()> now, TimeSpan timeGap, DateTime startTime,
                               std::function<void(TimeSpan)> step, std::function<void()> finish)
    : TimerCountDown(std::move(now), timeGap, std::move(step), std::move(finish)) {
  // Reads _now because the now parameter has already been moved from. A 60 s gap begun 45 s ago
  // leaves 15 s.
  _timeGap = timeGap - std::chrono::duration_cast<TimeSpan>(_now() - startTime);
  _startTime = startTime;
}

void TimerCountDown::Start() {
  _countStatus = CountStatus::Counting;
  if (_timeGap < TimeSpan::zero()) {
    Finish();
    return;
  }
  _beginDateTime = _now();
  if (_step) _step(_timeGap);
  Stop();
  _disposables = core::RoutineRunner::Persistent().Start(Tick());
}

void TimerCountDown::Stop() {
  if (_disposables.Valid()) core::RoutineRunner::Persistent().Stop(_disposables);
  _disposables = {};
}

core::Routine TimerCountDown::Tick() {
  const core::WaitForSecondsRealtime second(1.0f);
  while (true) {
    co_await second;
    // Measured from the start time rather than by counting ticks, so late ticks do not add up.
    const TimeSpan left = _timeGap - std::chrono::duration_cast<TimeSpan>(_now() - _beginDateTime);
    if (left < TimeSpan::zero()) break;
    if (_step) _step(left);
  }
  // Cleared before Finish so that a finish callback calling Start or Stop does not stop the
  // routine it runs in.
  _disposables = {};
  Finish();
}

void TimerCountDown::Finish() {
  _countStatus = CountStatus::Finished;
  if (_finish) _finish();
}

}  // namespace SimpleTimer
