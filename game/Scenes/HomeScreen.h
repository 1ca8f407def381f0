#pragma once
// The home scene's interface: coins, the chapter and its progress, the three permanent upgrades
// and Play, with the loading screen over it all at the start.
void BuildHomeScreen();
