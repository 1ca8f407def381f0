/*
 * Reads the force field's level table and bakes the field from its first row; unlike the holders,
 * it has no templates to resolve.
 */
#include "Gameplay/Scripts/Authoring/Skill/ForceFieldAuthoring.h"

#include "Gameplay/Scripts/Authoring/Skill/WeaponFrame.h"
#include "Gameplay/Scripts/Components/ForceFieldProperties.h"
#include "Gameplay/Scripts/Components/WeaponLevelDatas.h"
#include "Gameplay/Scripts/Components/WeaponLevelRows.h"

ForceFieldAuthoring ForceFieldAuthoring::Read(const core::DataReader& data) {
  return ForceFieldAuthoring{WeaponFrame::ReadSkillData<ForceFieldData>(data, WeaponLevelRows::OTHER)};
}

void ForceFieldBaker::Bake(const ForceFieldAuthoring& authoring, ecs::BakeContext& context) const {
  ForceFieldProperties field;
  // Read has refused a table of fewer than five rows, so front() has a row to return.
  field.CopyRow(authoring.skillData->front());
  WeaponFrame::Bake(context, field, ForceFieldLevelData{authoring.skillData});
}
