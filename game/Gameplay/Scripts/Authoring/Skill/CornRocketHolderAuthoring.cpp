/*
 * Reads the corn holder's templates and level table, then bakes a holder that starts from the
 * table's first row. The explosion effect is resolved once here and kept on the holder beside the
 * two rocket templates.
 */
#include "Gameplay/Scripts/Authoring/Skill/CornRocketHolderAuthoring.h"

#include "Gameplay/Scripts/Authoring/Skill/WeaponFrame.h"
#include "Gameplay/Scripts/Components/CornRocketHolderProperties.h"
#include "Gameplay/Scripts/Components/WeaponLevelDatas.h"
#include "Gameplay/Scripts/Components/WeaponLevelRows.h"

CornRocketHolderAuthoring CornRocketHolderAuthoring::Read(const core::DataReader& data) {
  return CornRocketHolderAuthoring{data["corn"], data["upgradeCorn"], data["explosionEffect"],
                                   WeaponFrame::ReadSkillData<CornSkillData>(data, WeaponLevelRows::OTHER)};
}

void CornRocketHolderBaker::Bake(const CornRocketHolderAuthoring& authoring, ecs::BakeContext& context) const {
  CornRocketHolderProperties holder;
  holder.cornPrefab = context.GetTemplate(authoring.corn);
  holder.upgradeCornPrefab = context.GetTemplate(authoring.upgradeCorn);
  holder.explosionEffect = context.GetTemplate(authoring.explosionEffect);
  // Needs a non-empty table, which Read ensures by requiring five rows. Later rows stay reachable
  // through the level component added below.
  holder.CopyRow(authoring.skillData->front());
  WeaponFrame::Bake(context, holder, CornRocketHolderLevelData{authoring.skillData});
}
