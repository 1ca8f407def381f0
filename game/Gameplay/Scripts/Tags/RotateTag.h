#pragma once

// Spins half a turn per second about its own Z axis, clockwise (from +X toward -Y).
struct RotateTag {};
