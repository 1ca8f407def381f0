#pragma once
// The advertisement clients' event lines all start with one prefix.
#include <string_view>

#include "engine/core/Log.h"

namespace AdsLog {

inline constexpr std::string_view PREFIX = "Ads: ";

inline void Event(std::string_view text) { core::Log::Info("{}{}", PREFIX, text); }

}  // namespace AdsLog
