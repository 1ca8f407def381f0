#pragma once
// The loading screen both scenes start under: a canvas over every other, with a title, the
// loading bar and its percentage. It hides once its scene is ready and comes back to load the
// next one.
#include "Framework/Scripts/Common/LoadingManager.h"

LoadingManager& BuildLoadingScreen();
