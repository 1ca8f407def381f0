#pragma once

// The boss of the second slot, whichever kind the chapter put there.
struct Boss2Tag {};
