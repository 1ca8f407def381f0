#pragma once
// What a routine can co_await. Each wait is a small value that may be kept and awaited again
// (a periodic routine can make its wait once). Scaled waits stand still at time scale 0.
#include <chrono>
#include <functional>
#include <future>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace core {

namespace detail {
// Frame waits never end in the frame that began them.
inline std::int64_t NextFrameNumber() { return Time::FrameCount() + 1; }

struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Goes on in the first frame whose scaled time reaches now + seconds.
struct WaitForSeconds : detail::WaitBase {
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::ScaledTime, detail::NextFrameNumber(), Time::TimeSinceStart() + seconds, {}};
  }
  float seconds;
};

// As WaitForSeconds, in real time: goes on while the game is paused.
struct WaitForSecondsRealtime : detail::WaitBase {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::RealTime, detail::NextFrameNumber(),
                        Time::RealtimeSinceStartup() + seconds, {}};
  }
  float seconds;
};

struct NextFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::Frame, detail::NextFrameNumber(), 0.0f, {}};
  }
};

// Goes on after this frame is drawn, or after the next one when begun at the end of a frame.
struct EndOfFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const {
    const bool late = Routine::CurrentPass() == RoutinePass::EndOfFrame;
    h.promise().wait = {RoutineWait::Kind::EndOfFrame, Time::FrameCount() + (late ? 1 : 0), 0.0f, {}};
  }
};

// Tested once per frame from the next frame on.
struct WaitUntil : detail::WaitBase {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::Condition, detail::NextFrameNumber(), 0.0f, predicate};
  }
  std::function<bool()> predicate;
};

// Polls a future each frame; co_await gives its value (or rethrows its exception).
template <class Future>
class FutureWait {
 public:
  explicit FutureWait(Future future) : _future(std::move(future)) {}
  bool await_ready() const { return Ready(); }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = {RoutineWait::Kind::Condition, detail::NextFrameNumber(), 0.0f, [this] { return Ready(); }};
  }
  decltype(auto) await_resume() { return _future.get(); }

 private:
  bool Ready() const { return _future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  Future _future;
};

template <class T>
FutureWait<std::future<T>> Await(std::future<T>&& future) {
  return FutureWait<std::future<T>>(std::move(future));
}

template <class T>
FutureWait<std::shared_future<T>> Await(std::shared_future<T> future) {
  return FutureWait<std::shared_future<T>>(std::move(future));
}

}  // namespace core
