#pragma once
// How a rewarded video ended for the one who asked. Rewards are granted on Finished only.
#include <cstdint>

enum class ShowResult : std::int32_t { Failed = 0, Skipped = 1, Finished = 2 };
