#pragma once
// The controls a script's "FRAME press NAME" may name: every button a player meets, on the home
// screen, in a run, on the popup boxes and on the advertisement and consent overlays. A script
// naming anything else is refused when it is read.
#include <string>
#include <vector>

const std::vector<std::string>& PressableControls();
void RegisterScriptedPresses();
