#pragma once
// When the HUD blinks its boss warning and when it puts the sign where the boss will come, by the
// whole seconds of the run clock: the warning sets the boss's place at 356 s (596 s) and the boss
// arrives at 360 s (600 s).
namespace BossWarningWindow {

inline bool IsBlinkTime(int time) { return (time >= 354 && time <= 356) || (time >= 595 && time <= 596); }
inline bool IsSignTime(int time) { return (time >= 357 && time <= 358) || (time >= 597 && time <= 598); }

}  // namespace BossWarningWindow
