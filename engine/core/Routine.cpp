/*
 * Drives coroutines through the wait stored in their promise. An awaiter records when the routine
 * may go on, Step checks that record against the pass and the frame, and resumes the handle once
 * it is met. An awaited routine moves into the outer promise, so steps pass down the chain and
 * destroying the outer routine destroys the inner one too.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <utility>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace core {
namespace {
struct Pass {
  RoutinePass current = RoutinePass::Frame;
};

RoutinePass& TheCurrentPass() { return Context::Current().Get<Pass>().current; }
}

// Returning normally brings the coroutine to its final suspend point, so Done() turns true. An
// outer routine awaiting this one then goes on as if it had ended normally.
void Routine::promise_type::unhandled_exception() noexcept {
  // A failing routine ends; the game goes on.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("Routine stopped by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Routine stopped by an unknown exception");
  }
}

Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

void Routine::Begin() {
  if (!Done()) _handle.resume();
}

bool Routine::WaitEnded(RoutinePass pass) const {
  const RoutineWait& wait = _handle.promise().wait;
  // A NextFrame begun in frame 10 stores 11, so another step in frame 10 stops here.
  if (Time::FrameCount() < wait.eligibleFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::Frame: return pass == RoutinePass::Frame;
    case RoutineWait::Kind::ScaledTime: return pass == RoutinePass::Frame && Time::TimeSinceStart() >= wait.until;
    case RoutineWait::Kind::RealTime:
      return pass == RoutinePass::Frame && Time::RealtimeSinceStartup() >= wait.until;
    case RoutineWait::Kind::EndOfFrame: return pass == RoutinePass::EndOfFrame;
    case RoutineWait::Kind::Condition: return pass == RoutinePass::Frame && wait.condition();
    case RoutineWait::Kind::Inner: return false;
  }
  return false;
}

void Routine::Step(RoutinePass pass) {
  if (Done()) return;
  // The routine may start others, which can move this object; keep only the frame at hand.
  const Handle handle = _handle;
  promise_type& promise = handle.promise();
  if (promise.wait.kind == RoutineWait::Kind::Inner) {
    promise.inner->Step(pass);
    if (!promise.inner->Done()) return;
    promise.inner.reset();
    promise.wait = {};
    // The outer routine goes on in the same pass in which the inner one ended, without losing a
    // frame.
    handle.resume();
    return;
  }
  if (WaitEnded(pass)) {
    // Cleared before resuming, because the next co_await writes its new wait during resume();
    // clearing afterwards would wipe it.
    promise.wait = {};
    handle.resume();
  }
}

bool Routine::await_suspend(Handle outer) {
  promise_type& promise = outer.promise();
  promise.inner = std::make_unique<Routine>(std::move(*this));
  promise.inner->Begin();
  if (promise.inner->Done()) {
    promise.inner.reset();
    // The inner routine ended without waiting, so false lets the outer one continue at once.
    return false;
  }
  promise.wait.kind = RoutineWait::Kind::Inner;
  return true;
}

RoutinePass Routine::CurrentPass() { return TheCurrentPass(); }
void Routine::SetCurrentPass(RoutinePass pass) { TheCurrentPass() = pass; }

}  // namespace core
