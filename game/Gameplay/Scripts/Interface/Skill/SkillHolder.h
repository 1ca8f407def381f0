#pragma once
#include <cstdint>

#include "Gameplay/Datas/SkillType.h"

// One owned skill of the run.
struct SkillHolder {
  SkillType skillId = SkillType::KniveRotate;
  int32_t level = 1;
};
