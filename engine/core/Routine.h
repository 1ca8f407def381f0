#pragma once
// A routine is a C++20 coroutine stepped by the frame loop on the main thread. It runs at once
// up to its first co_await; each wait then names when it may go on (see RoutineWaits.h).
// A routine may co_await another routine: the inner one runs to its end in the outer's place.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace core {

enum class RoutinePass { Frame, EndOfFrame };

struct RoutineWait {
  enum class Kind { None, Frame, ScaledTime, RealTime, EndOfFrame, Condition, Inner };
  Kind kind = Kind::None;
  // First frame in which the wait may end: waits never end in the frame that began them,
  // except an end-of-frame wait begun before that frame's end-of-frame pass.
  std::int64_t eligibleFrame = 0;
  float until = 0.0f;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::unique_ptr<Routine> inner;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(_handle); }
  bool Done() const { return !_handle || _handle.done(); }

  // Runs up to the first wait. Called once, by whoever starts the routine.
  void Begin();
  // Goes on if its wait (or its inner routine's) has ended in this pass.
  void Step(RoutinePass pass);

  // Awaiting a routine from another routine runs it as the inner routine.
  bool await_ready() const noexcept { return Done(); }
  bool await_suspend(Handle outer);
  void await_resume() const noexcept {}

  // The pass that is running now, for waits that are begun inside it.
  static RoutinePass CurrentPass();
  static void SetCurrentPass(RoutinePass pass);

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  bool WaitEnded(RoutinePass pass) const;

  Handle _handle;
};

}  // namespace core
