#pragma once
// Counts the 1/60 s steps that the accumulated scaled time holds. The remainder is kept in
// double, with a small tolerance, so that three frames of 1/60 s float deltas, or one of 1/20 s,
// give exactly the steps they hold. A delta of 0 (time scale 0) never takes a step.
namespace core {

// The one fixed step of the simulation, in seconds.
inline constexpr double FIXED_STEP_SECONDS = 1.0 / 60.0;

class FixedStepper {
 public:
  static constexpr double STEP = FIXED_STEP_SECONDS;

  int Advance(float delta) {
    constexpr double TOLERANCE = 1e-6;
    _accumulator += static_cast<double>(delta);
    int steps = 0;
    while (delta > 0.0f && _accumulator >= STEP - TOLERANCE) {
      _accumulator -= STEP;
      ++steps;
    }
    return steps;
  }

 private:
  double _accumulator = 0.0;
};

}  // namespace core
