#pragma once
// One level row of the corn rocket: the tomato's fields (damage, rockets per volley, blast
// radius), a type of its own so that each weapon keeps its own table.
#include "Gameplay/Scripts/Components/TomatoSkillData.h"

struct CornSkillData : TomatoSkillData {
  static CornSkillData Read(const core::DataReader& row) { return CornSkillData{TomatoSkillData::Read(row)}; }
};
