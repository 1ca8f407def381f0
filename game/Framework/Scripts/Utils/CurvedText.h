#pragma once
// A place-holder component for text set along a curve: a scene may carry it, and its first-frame
// and per-frame steps (the base's) do nothing yet.
#include "engine/scene/Component.h"

class CurvedText final : public scene::Component {};
