#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/Context.h"

namespace core {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
constexpr std::uint32_t FLOAT_STEPS = (1u << 24) - 1u;

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (std::size_t i = 0; i < _state.size(); i += 2) {
    const std::uint64_t v = SplitMix64(x);
    _state[i] = static_cast<std::uint32_t>(v);
    _state[i + 1] = static_cast<std::uint32_t>(v >> 32);
  }
}

std::uint32_t Random::NextUInt() {
  const std::uint32_t result = RotateLeft(_state[1] * 5u, 7) * 9u;
  const std::uint32_t t = _state[1] << 9;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= t;
  _state[3] = RotateLeft(_state[3], 11);
  return result;
}

float Random::UnitFloat(std::uint32_t bits) {
  return static_cast<float>(bits >> 8) / static_cast<float>(FLOAT_STEPS);
}

float Random::Value() { return UnitFloat(NextUInt()); }

float Random::Range(float min, float max) {
  const float v = min + (max - min) * Value();
  // Rounding may step just past a bound; keep the result inside.
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Lemire's multiply-and-reject: unbiased without a division in the common case.
  std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
  auto low = static_cast<std::uint32_t>(m);
  if (low < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

namespace {

// Its own type, so the context holds it beside the shared one.
struct CosmeticRandom {
  Random random{1};
};

}  // namespace

Random& Random::Shared() { return Context::Current().Get<Random>(); }

Random& Random::Cosmetic() { return Context::Current().Get<CosmeticRandom>().random; }

}  // namespace core
