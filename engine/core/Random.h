#pragma once
// The game's random source: xoshiro128** seeded through splitmix64, so a seed gives the same
// draws on every platform and compiler (the standard distributions do not promise that).
// Floats are uniform with both bounds possible; integers are uniform in [min, max).
#include <array>
#include <cstdint>

namespace core {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0);

  void Seed(std::uint64_t seed);
  std::uint32_t NextUInt();
  // Uniform in [0, 1], both ends possible.
  float Value();
  // Uniform in [min, max], both ends possible.
  float Range(float min, float max);
  // Uniform in [min, max); min when max <= min.
  int Range(int min, int max);

  // The one instance the game draws from; seeded at start-up.
  static Random& Shared();
  // Draws that change only what is seen (an effect's scatter): a stream of their own, so a
  // change to an effect leaves every run's draws from Shared as they were.
  static Random& Cosmetic();
  // Maps 32 random bits onto [0, 1]; the top 24 bits are used, all ones gives exactly 1.
  static float UnitFloat(std::uint32_t bits);

 private:
  std::array<std::uint32_t, 4> _state{};
};

}  // namespace core
