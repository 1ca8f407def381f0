/*
 * Starts the shared pop-in on each enable, if a panel is set.
 */
#include "Gameplay/Scripts/Interface/Effect/PanelEffect.h"

#include "Gameplay/Scripts/Interface/Effect/PopIn.h"

void PanelEffect::OnEnable() {
  if (panel) PopIn(*panel, DURATION);
}
