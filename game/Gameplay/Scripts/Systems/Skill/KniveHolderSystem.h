#pragma once
// The knife holder, once per frame on the main thread while a holder exists:
//   spin the ring;
//   up to level 4: add one missing blade per update; once the holder has children, run the
//     phase timer (out for durationSpell, in for cooldownSpell) and, when the children grew,
//     lay the whole ring out again for their number, in the phase this update leaves it in (a
//     layout queued in the old phase would undo a switch made in the same update);
//   at level 5: swap every blade for the upgrade blades, out for good, and go to level 6.
// Blades and their records go through the begin-simulation buffer; the holder's fields and the
// blades' phase switches are written at once.
#include "engine/ecs/System.h"

class KniveHolderSystem final : public ecs::System {
 public:
  void OnCreate() override;
  void OnUpdate() override;
};
