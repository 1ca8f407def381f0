#pragma once
// Shown while a rewarded advertisement is being fetched; the advertisement manager closes it.
#include "Framework/CommonFeatures/BaseBox.h"

class WaittingBox final : public BaseBox<WaittingBox> {};
