#pragma once

// The boss of the first slot, whichever kind the chapter put there.
struct Boss1Tag {};
