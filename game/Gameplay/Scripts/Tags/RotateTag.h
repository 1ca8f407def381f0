#pragma once

// Spins an entity about its own Z axis (the third boss's blade ring).
struct RotateTag {};
