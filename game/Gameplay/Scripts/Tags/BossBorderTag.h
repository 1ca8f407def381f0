#pragma once

// An arena border, placed at a boss warning and removed when that boss is gone.
struct BossBorderTag {};
