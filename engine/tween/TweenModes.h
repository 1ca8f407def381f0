#pragma once
// How a tween counts time and repeats.
namespace tween {

// Real time keeps running while the game is paused (time scale 0); scaled time stands still.
enum class TimeMode { Real, Scaled };

// Restart jumps back to the start after each cycle; Yoyo plays every second cycle backwards.
enum class LoopMode { Restart, Yoyo };

// A loop count that never ends.
inline constexpr int ENDLESS = -1;

}  // namespace tween
