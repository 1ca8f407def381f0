#pragma once
// The texts the run's screens write, one rule each.
#include <string>

namespace RunTexts {

// m:ss, minutes without a leading zero: 0:00, 5:54, 10:00.
std::string Clock(int seconds);
// "Chapter N" for the zero-based stored chapter.
std::string ChapterTitle(int chapter);
// The win panel's kills and coins, behind the text's sprite marks.
std::string WinKills(int kills);
std::string WinCoins(int coins);

}  // namespace RunTexts
