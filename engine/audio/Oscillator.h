#pragma once
// The waves a recipe voice can use, as functions of the phase within one cycle, in [0, 1).
// Noise is sample-and-hold: a new random level each cycle, so its frequency sets how bright it is.
#include <cmath>
#include <cstdint>
#include <numbers>

namespace audio {

enum class Wave { Square, Saw, Triangle, Sine, Noise };

class Oscillator {
 public:
  Oscillator(Wave wave, float duty, uint32_t seed) : _wave(wave), _duty(duty), _noiseState(seed | 1u) {
    _noiseLevel = NextNoise();
  }

  float Sample() const {
    switch (_wave) {
      case Wave::Square: return _phase < _duty ? 1.0f : -1.0f;
      case Wave::Saw: return 2.0f * _phase - 1.0f;
      case Wave::Triangle: return 1.0f - 4.0f * std::abs(_phase - 0.5f);
      case Wave::Sine: return std::sin(2.0f * std::numbers::pi_v<float> * _phase);
      case Wave::Noise: return _noiseLevel;
    }
    return 0.0f;
  }

  void Advance(float cycles) {
    _phase += cycles;
    if (_phase >= 1.0f) {
      _phase -= std::floor(_phase);
      if (_wave == Wave::Noise) _noiseLevel = NextNoise();
    }
  }

 private:
  // xorshift32: cheap, and the same seed gives the same clip on every machine.
  float NextNoise() {
    _noiseState ^= _noiseState << 13;
    _noiseState ^= _noiseState >> 17;
    _noiseState ^= _noiseState << 5;
    return static_cast<float>(_noiseState) / 2147483648.0f - 1.0f;
  }

  Wave _wave;
  float _duty;
  float _phase = 0.0f;
  uint32_t _noiseState;
  float _noiseLevel = 0.0f;
};

}  // namespace audio
