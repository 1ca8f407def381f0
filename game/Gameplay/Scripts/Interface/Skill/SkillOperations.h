#pragma once
// What each pick of the level-up choice does to the run: run control's operation for the skill,
// with the choice's own argument (a tenth more damage, 10 armour, 2 regeneration, 8% experience,
// a tenth of the base speed, half again the pickup radius).
#include "Gameplay/Datas/SkillType.h"

class RunControl;

void ApplySkill(RunControl& control, SkillType skillType);
