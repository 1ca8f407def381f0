#pragma once
// Shown by the connectivity watchdog while the device is offline.
#include "Framework/CommonFeatures/BaseBox.h"

class NoInternetBox final : public BaseBox<NoInternetBox> {};
