/*
 * Levels up when the need is met and carries the surplus: 4 plus 3 against 5 leaves 2.
 */
#include "Gameplay/Scripts/Interface/Hud/ExperienceBar.h"

#include "Gameplay/Scripts/Others/QLMCaculate.h"

bool ExperienceBar::Add(float expBonus) {
  exp += expBonus;
  if (exp < static_cast<float>(maxExp)) return false;
  exp -= static_cast<float>(maxExp);
  ++level;
  maxExp = QLMCaculate::CaculateExpNextLevel(level);
  return true;
}
