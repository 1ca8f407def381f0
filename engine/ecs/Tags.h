#pragma once
// Tags the run time itself understands. Queries and RequireForUpdate skip entities carrying
// either of them unless asked to include them.

namespace ecs {

// A template: copied by Instantiate, never seen by systems itself.
struct Prefab {};

// Switched off: kept with its data but left out of queries.
struct Disabled {};

}  // namespace ecs
