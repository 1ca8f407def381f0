#pragma once

// Grows by the frame's delta time until its scale reaches 1; then the tag goes.
struct ScaleTag {};
