/*
 * Formats numbers for the run's screens and the home title, keeping no state.
 */
#include "Gameplay/Scripts/Interface/Hud/RunTexts.h"

#include <fmt/format.h>

namespace RunTexts {

std::string Clock(int seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

// Widened before adding 1, so the largest int does not overflow.
std::string ChapterTitle(int chapter) { return fmt::format("Chapter {}", static_cast<long long>(chapter) + 1); }

std::string WinKills(int kills) { return fmt::format("<sprite=0>{}", kills); }

std::string WinCoins(int coins) { return fmt::format("<sprite=0 >{}", coins); }

}  // namespace RunTexts
