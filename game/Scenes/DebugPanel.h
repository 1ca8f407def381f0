#pragma once
// Developer builds only (HH_DEBUG_PANEL): the debug panel over the run, folded behind one small
// button at the screen's left edge so it covers nothing a player presses, and the frame-rate
// read-out. Its buttons are named after the handlers they call, so a script can press them.
#include "Scenes/GameServices.h"

#if HH_DEBUG_PANEL
void BuildDebugPanel(const GameServices& services);
#endif
