#pragma once

// An orb that was never counted in CountExpInMap: an enemy dropping an orb while the count is at
// its limit gives it EXPCollectTag and this tag together, so collecting it lowers nothing.
struct UncountedExpTag {};
