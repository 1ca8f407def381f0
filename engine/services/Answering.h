#pragma once
// How a local stand-in of an outside service answers a request, so tests and headless runs
// can drive every way a real one behaves: on time, late, failing, twice, or never. Answers
// always come later, from the frame loop on the main thread, never inside the call that asked.
#include <functional>
#include <memory>
#include <utility>

namespace services {

struct Answering {
  bool succeeds = true;
  // Real time before the first answer; 0 answers in the next frame.
  float delaySeconds = 0.0f;
  // How many times the answer is delivered (0: never); repeats come one frame apart.
  int times = 1;

  static Answering Succeed() { return {}; }
  static Answering Fail() { return {false, 0.0f, 1}; }
  static Answering Slow(float seconds, bool succeeds = true) { return {succeeds, seconds, 1}; }
  static Answering Twice(bool succeeds = true) { return {succeeds, 0.0f, 2}; }
  static Answering Never() { return {true, 0.0f, 0}; }
};

// Base of the local stand-ins: answers are dropped once the stand-in is gone.
class StandIn {
 public:
  StandIn() = default;
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

 protected:
  ~StandIn() = default;
  // Calls `answer(succeeded)` as `how` says, on the persistent routine runner.
  void Answer(const Answering& how, std::function<void(bool succeeded)> answer) const;
  // `f`, made to do nothing once this stand-in is gone: for callbacks handed to others.
  template <class F>
  auto WhileAlive(F f) const {
    return [owner = std::weak_ptr<const int>(_lifetime), f = std::move(f)](auto&&... args) {
      if (!owner.expired()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

}  // namespace services
